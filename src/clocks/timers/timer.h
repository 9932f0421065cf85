#pragma once

#include <cstdint>
#include <string>

#include "clocks/dates/date_service.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace Tarnic::DateUtilities {

class LocalDateService;
class OnlineDateService;

/// A span of UTC time on a clock: it waits up to and including `StartTime`, and runs up to and including `EndTime`.
/// It has no pause; starting and stopping only concern its notifications.
class Timer : public Owner {
 public:
  /// The span, in seconds since 1970 and in seconds. A duration of 0 or less is without end.
  std::int64_t StartTime = 0;
  std::int64_t Duration = 0;
  bool HasBeenStarted = false;

  /// Once after each `Start`, as soon as it is found running.
  Signal<> StartedEvent;
  /// After every period.
  Signal<> UpdatedEvent;
  /// When it is found over, by which time it has stopped.
  Signal<> FinishedEvent;

  [[nodiscard]] std::int64_t EndTime() const { return StartTime + Duration; }
  /// Negative once it is over.
  [[nodiscard]] int TimeLeft() const;
  /// 0 for a timer without end.
  [[nodiscard]] float ProgressionRatio() const;
  [[nodiscard]] bool IsInfinite() const { return Duration <= 0; }
  [[nodiscard]] bool IsWaitingToStart() const { return !IsInfinite() && StartTime >= Now(); }
  [[nodiscard]] bool IsInProgress() const { return StartTime < Now() && !IsFinished(); }
  [[nodiscard]] bool IsFinished() const { return !IsInfinite() && EndTime() < Now(); }
  [[nodiscard]] std::string ToString() const;

  /// Without an argument it starts now; without a duration it keeps the one it has.
  void SetTimer() { StartTime = Now(); }
  void SetTimer(std::int64_t startTimestamp) { StartTime = startTimestamp; }
  void SetTimer(std::int64_t startTimestamp, std::int64_t duration);
  void SetTimer(DateTime date) { SetTimer(date, Duration); }
  void SetTimer(DateTime date, std::int64_t duration);
  /// Brings the end nearer, at most to now.
  void RemoveTime(int seconds);

  void Start(bool forceIfFinished = false);
  /// With a routine host the notifications end at once; without, the period under way still ends with its update.
  void Stop();
  /// From the next `Start` on, the notifications end when `host` is deactivated or destroyed.
  void UseRoutineForUpdate(Component& host) { _routineHost = host; }
  void Dispose();

 protected:
  /// `updateDeltaTime` is the period of the notifications, in real seconds.
  Timer(ADateService& dateService, float updateDeltaTime)
      : _dateService(dateService), _updateDeltaTime(updateDeltaTime) {}

 private:
  [[nodiscard]] std::int64_t Now() const { return _dateService->TimestampSecondsUtc(); }
  static Routine UpdateTimer(OwnedBy host, Ref<Timer> timer);

  Ref<ADateService> _dateService;
  float _updateDeltaTime;
  Ref<Component> _routineHost;
  /// Counts the loops; only the latest may notify.
  unsigned _loop = 0;
};

/// A timer on the clock `T`.
template <class T>
class ATimer : public Timer {
 public:
  ATimer(T& dateService, float updateDeltaTime) : Timer(dateService, updateDeltaTime) {}
  ATimer(T& dateService, std::int64_t startTime, std::int64_t duration, float updateDeltaTime)
      : Timer(dateService, updateDeltaTime) {
    SetTimer(startTime, duration);
  }
};

using LocalTimer = ATimer<LocalDateService>;
using OnlineTimer = ATimer<OnlineDateService>;

}  // namespace Tarnic::DateUtilities
