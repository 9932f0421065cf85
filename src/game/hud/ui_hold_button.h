#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/events/pointer_handler.h"
#include "framework/prelude.h"

namespace Vantoly {

/// A stage of a held button: `clicks` repeats, of which the first is followed by `delay` and the others by `frequency`
/// seconds.
struct UIHoldButtonSequence {
  float delay = 0.5f;
  float frequency = 0.5f;
  int clicks = 5;
};

/// Clicks the button on its object again and again, ever faster, while it is held.
class UIHoldButton final : public Component, public PointerHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  [[nodiscard]] bool AcceptsTaps() const override;

  /// While the button is held and can be tapped, clicks it and schedules the next click.
  void TriggerClick();
  void DebugPrint() const;

  /// The last stage goes on for ever.
  std::vector<UIHoldButtonSequence> sequences = {{0.25f, 0.25f, 4}, {0.1f, 0.1f, 10}, {0.01f, 0.01f, 100}};

 private:
  void OnDisable() override { _pointerDown = false; }

  /// Replaces the click that was scheduled before.
  void ScheduleClick(float seconds);

  int _currentClicksCount = 0;
  size_t _currentSequenceIndex = 0;
  bool _pointerDown = false;
  unsigned _latestSchedule = 0;
};

}  // namespace Vantoly
