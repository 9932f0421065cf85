/*
 * Counts the frames that pass between two readings and shows them as a rate, in a loop that starts
 * when the component is enabled. Outside the staff program the component switches its object off
 * instead.
 */
#include "editor/overlay/fps_counter.h"

#include <cmath>

#include "editor/core/in_game_editor.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "engine/data/numbers.h"
#include "framework/device/device_detector.h"

namespace Tarnic::InGame::Editor {
namespace {

constexpr Vec2 kUnderNotch{0, -60};

}  // namespace

Color FPSCounter::GetTextColor(int framesPerSecond) {
  if (framesPerSecond > 49) return {0, 1, 0, 1};
  return framesPerSecond > 29 ? Color::Hex(0xFFEB04) : Color{1, 0, 0, 1};
}

void FPSCounter::OnEnable() {
  if (!InGameEditor::IsAvailable()) return Object().SetActive(false);
  if (Utils::DeviceNotchChecker::HasNotch()) GetRect().SetAnchoredPosition(kUnderNotch);
  Count();
}

Routine FPSCounter::Count() {
  while (true) {
    const int64_t lastFrameCount = Time::FrameCount();
    const double lastTime = Time::Real();
    co_await RealSeconds(_frequency);

    const auto frames = static_cast<double>(Time::FrameCount() - lastFrameCount);
    // Divides by the time really passed, as the wait can overrun: 31 frames in 0.52 seconds give
    // 59.6, shown as 60 in green.
    const int rate = SaturatingCast<int>(std::nearbyint(frames / (Time::Real() - lastTime)));
    _text->SetText(std::to_string(rate));
    _text->SetColor(GetTextColor(rate));
  }
}

}  // namespace Tarnic::InGame::Editor
