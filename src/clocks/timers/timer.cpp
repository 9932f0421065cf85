/*
 * Derives a timer's state from its clock on demand and runs the loop that raises its events.
 * `Start` launches `UpdateTimer`, which takes a new loop number and compares it again after each
 * wait, so a loop that has been replaced falls silent. The time values need no running loop.
 */
#include "clocks/timers/timer.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/waits.h"
#include "engine/data/numbers.h"

namespace Tarnic::DateUtilities {

int Timer::TimeLeft() const { return SaturatingCast<int>(EndTime() - Now()); }

// With a start at 100 and a duration of 60, at 115 there are 45 seconds left and the ratio is 1 -
// 45/60 = 0.25. It is not clamped: negative before the start, above 1 after the end.
float Timer::ProgressionRatio() const {
  return IsInfinite() ? 0 : 1 - static_cast<float>(TimeLeft()) / static_cast<float>(Duration);
}

std::string Timer::ToString() const {
  return fmt::format("[Timer StartTime={}, Duration={}, HasBeenStarted={}, IsInProgress={}, IsFinished={}]", StartTime,
                     Duration, BoolText(HasBeenStarted), BoolText(IsInProgress()), BoolText(IsFinished()));
}

void Timer::SetTimer(std::int64_t startTimestamp, std::int64_t duration) {
  StartTime = startTimestamp;
  Duration = duration;
}

void Timer::SetTimer(DateTime date, std::int64_t duration) {
  SetTimer(ADateService::GetTimestampSecondsForDateUtc(date), duration);
}

// Moves the start back and leaves `Duration` alone. With 30 seconds left, removing 50 moves it by
// 30; once the timer is over, nothing changes.
void Timer::RemoveTime(int seconds) { StartTime -= std::min(seconds, std::max(TimeLeft(), 0)); }

void Timer::Start(bool forceIfFinished) {
  if (HasBeenStarted || (IsFinished() && !forceIfFinished)) return;
  HasBeenStarted = true;
  UpdateTimer(_routineHost ? OwnedBy(*_routineHost) : OwnedBy(this), this);
}

void Timer::Stop() {
  HasBeenStarted = false;
  if (_routineHost) ++_loop;
}

void Timer::Dispose() {
  Stop();
  _routineHost = nullptr;
}

Routine Timer::UpdateTimer(OwnedBy /*host*/, Ref<Timer> timer) {
  // Any handler may stop, restart or destroy the timer.
  const auto isCurrent = [timer, loop = ++timer->_loop] { return timer && timer->_loop == loop; };
  const Wait period = RealSeconds(timer->_updateDeltaTime);
  bool hasAnnounced = false;

  while (isCurrent() && timer->HasBeenStarted) {
    if (timer->IsFinished()) {
      // Stopping first clears `HasBeenStarted`, so a handler of `FinishedEvent` can call `Start`
      // again.
      timer->Stop();
      co_return timer->FinishedEvent.Raise();
    }
    if (timer->IsInProgress() && !std::exchange(hasAnnounced, true)) timer->StartedEvent.Raise();
    co_await period;
    if (isCurrent()) timer->UpdatedEvent.Raise();
  }
}

}  // namespace Tarnic::DateUtilities
