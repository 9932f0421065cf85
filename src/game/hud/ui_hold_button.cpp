#include "game/hud/ui_hold_button.h"

#include <fmt/format.h>

#include "engine/ui/widgets/button.h"

namespace Vantoly {

void UIHoldButton::OnPointerDown(const PointerEvent& /*event*/) {
  StopAllRoutines();
  _currentClicksCount = 0;
  _currentSequenceIndex = 0;
  if (!sequences.empty()) Repeat();
}

void UIHoldButton::OnPointerUp(const PointerEvent& /*event*/) { StopAllRoutines(); }

bool UIHoldButton::AcceptsTaps() const { return Object().Get<Button>()->AcceptsTaps(); }

void UIHoldButton::DebugPrint() const { Log::Error(fmt::format("{}, {}", _currentClicksCount, _currentSequenceIndex)); }

Routine UIHoldButton::Repeat() {
  co_await GameSeconds(sequences.front().delay);
  while (AcceptsTaps()) co_await GameSeconds(TriggerClick());
}

float UIHoldButton::TriggerClick() {
  Object().Get<Button>()->clicked.Raise();

  const UIHoldButtonSequence stage = sequences.at(_currentSequenceIndex);
  const float pause = _currentClicksCount == 0 ? stage.delay : stage.frequency;
  if (++_currentClicksCount >= stage.clicks && _currentSequenceIndex + 1 < sequences.size()) {
    ++_currentSequenceIndex;
    _currentClicksCount = 0;
  }
  return pause;
}

}  // namespace Vantoly
