/*
 * Turns one long press into a chain of clicks, in which each click schedules the next. Release or
 * disabling only lowers a flag, and the pending callback then finds it down and ends the chain.
 * The position in `sequences` sets the pace and starts over at every press.
 */
#include "game/hud/ui_hold_button.h"

#include <fmt/format.h>

#include "engine/core/waits.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/button.h"

namespace Vantoly {

void UIHoldButton::OnPointerDown(const PointerEvent& /*event*/) {
  _currentClicksCount = 0;
  _currentSequenceIndex = 0;
  // Without stages a press schedules nothing.
  _pointerDown = !sequences.empty();
  if (_pointerDown) ScheduleClick(sequences.front().delay);
}

void UIHoldButton::OnPointerUp(const PointerEvent& /*event*/) { _pointerDown = false; }

bool UIHoldButton::AcceptsTaps() const { return Object().Get<Button>()->AcceptsTaps(); }

void UIHoldButton::TriggerClick() {
  if (!_pointerDown || !Object().IsActiveInHierarchy() || !AcceptsTaps()) return;
  Object().Get<Button>()->clicked.Raise();

  const UIHoldButtonSequence stage = sequences.at(_currentSequenceIndex);
  // The wait comes from the stage that this click belongs to, before the counters move on. With
  // the default stages, clicks 1 to 4 are each followed by 0.25 s, and the next ten by 0.1 s. In
  // the last stage the index stays put.
  ScheduleClick(_currentClicksCount == 0 ? stage.delay : stage.frequency);
  if (++_currentClicksCount >= stage.clicks && _currentSequenceIndex + 1 < sequences.size()) {
    ++_currentSequenceIndex;
    _currentClicksCount = 0;
  }
}

void UIHoldButton::DebugPrint() const { Log::Error(fmt::format("{}, {}", _currentClicksCount, _currentSequenceIndex)); }

void UIHoldButton::ScheduleClick(float seconds) {
  // A callback runs its click only if nothing was scheduled after it. Otherwise a quick release
  // and new press would leave the old callback alive, and two chains would click at once.
  CallAfter(this, GameSeconds(seconds), [this, ticket = ++_latestSchedule] {
    if (ticket == _latestSchedule) TriggerClick();
  });
}

}  // namespace Vantoly
