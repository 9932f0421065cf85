#pragma once

#include <optional>
#include <vector>

#include "analytics/focus_state.h"
#include "engine/core/signal.h"
#include "framework/services/service.h"

namespace Tarnic::GameTimer {

/// A time out of focus, in real seconds since start-up.
struct OffFocusTimespan {
  float start = 0;
  /// Nothing until the focus returns.
  std::optional<float> end;
};

/// Measures play time: real time since start-up or since the last reset, less the time out of focus. A span out of
/// focus is only taken off once it is over. All times are seconds.
class GameTimerService final : public Service {
 public:
  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override;

  [[nodiscard]] float GetRealtimeSinceReset() const;
  [[nodiscard]] float GetPlaytimeSinceReset() const { return GetRealtimeSinceReset() - _timeOffFocusSinceReset; }
  [[nodiscard]] float GetPlaytimeSinceStartup() const;
  [[nodiscard]] float GetTimeOffFocusSinceReset() const { return _timeOffFocusSinceReset; }
  [[nodiscard]] float GetTimeOffFocusSinceStartup() const { return _timeOffFocusSinceStartup; }

  // As of an earlier moment.
  [[nodiscard]] float GetPlaytimeSinceReset(float timeSinceStartup) const;
  [[nodiscard]] float GetPlaytimeSinceStartup(float timeSinceStartup) const;
  /// The last reset up to that moment; 0 when there was none.
  [[nodiscard]] float GetCorrespondingTimeAtReset(float timeSinceStartup) const;
  [[nodiscard]] float GetTimeOffFocusBetween(float timeAtReset, float timeSinceStartup) const;

  void OnAppFocus(bool hasFocus);

  /// Raised with whether the focus is on, after the change has been booked.
  Signal<bool> OnFocusChanged;

 private:
  void CloseSpan(OffFocusTimespan& span);

  float _timeAtReset = 0;
  float _timeOffFocusSinceStartup = 0;
  float _timeOffFocusSinceReset = 0;
  FOCUS_STATE _lastFocusState = FOCUS_STATE::UNKNOWN;
  std::vector<OffFocusTimespan> _offFocusTimespans;
  std::vector<float> _timesAtReset;
};

}  // namespace Tarnic::GameTimer
