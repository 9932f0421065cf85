/*
 * Books each change of focus as a span and takes the finished spans off real time. The current
 * figures come from running totals, those for an earlier moment from the lists of spans and
 * resets. Both lists outlive ResetService, so moments before a reset can still be asked for.
 */
#include "clocks/game_timer_service.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace Tarnic::GameTimer {
namespace {

float Now() { return static_cast<float>(Time::Real()); }

}  // namespace

Task<ServiceInitializationResponse> GameTimerService::AsyncInit() {
  Runtime& runtime = Runtime::Current();
  runtime.focusChanged.AddUnique(this, &GameTimerService::OnAppFocus);
  // After a reset out of focus, the return went unheard.
  if (_lastFocusState == FOCUS_STATE::OFF && runtime.HasFocus()) OnAppFocus(true);
  co_return ServiceInitializationResponse::Success;
}

void GameTimerService::ResetService() {
  _timeOffFocusSinceReset = 0;
  _timeAtReset = Now();
  // Appended in the order of time, which the binary search in GetCorrespondingTimeAtReset needs.
  _timesAtReset.push_back(_timeAtReset);
  Runtime::Current().focusChanged.RemoveAll(this);
}

float GameTimerService::GetRealtimeSinceReset() const { return Now() - _timeAtReset; }

float GameTimerService::GetPlaytimeSinceStartup() const { return Now() - _timeOffFocusSinceStartup; }

float GameTimerService::GetPlaytimeSinceReset(float timeSinceStartup) const {
  const float timeAtReset = GetCorrespondingTimeAtReset(timeSinceStartup);
  // With a reset at 100 and a span from 120 to 130, the moment 160 gives 160 - 100 - 10 = 50.
  return timeSinceStartup - timeAtReset - GetTimeOffFocusBetween(timeAtReset, timeSinceStartup);
}

float GameTimerService::GetPlaytimeSinceStartup(float timeSinceStartup) const {
  return timeSinceStartup - GetTimeOffFocusBetween(0, timeSinceStartup);
}

float GameTimerService::GetCorrespondingTimeAtReset(float timeSinceStartup) const {
  // Finds the first reset after the moment; the one before it is the answer. With resets at 100
  // and 200, 150 gives 100, 200 gives 200 and 50 gives 0.
  const auto later = std::ranges::upper_bound(_timesAtReset, timeSinceStartup);
  return later == _timesAtReset.begin() ? 0 : *std::prev(later);
}

float GameTimerService::GetTimeOffFocusBetween(float timeAtReset, float timeSinceStartup) const {
  float total = 0;
  for (const auto& [start, end] : _offFocusTimespans) {
    // Adds the overlap of span and range; the zero keeps a span outside the range from counting
    // negatively.
    if (end) total += std::max(std::min(*end, timeSinceStartup) - std::max(start, timeAtReset), 0.0f);
  }
  return total;
}

void GameTimerService::OnAppFocus(bool hasFocus) {
  const FOCUS_STATE state = hasFocus ? FOCUS_STATE::ON : FOCUS_STATE::OFF;
  // A repeated report of the same state is dropped, so spans open and close in turn and the last
  // one is the open one.
  if (std::exchange(_lastFocusState, state) == state) return;
  if (hasFocus && _offFocusTimespans.empty()) return;  // the program has only just come up

  if (hasFocus) {
    CloseSpan(_offFocusTimespans.back());
  } else {
    _offFocusTimespans.push_back({.start = Now()});
  }
  OnFocusChanged.Raise(hasFocus);
}

void GameTimerService::CloseSpan(OffFocusTimespan& span) {
  const float end = span.end.emplace(Now());
  _timeOffFocusSinceStartup += end - span.start;
  // A span that began before the reset counts only from the reset: 90 to 130 with a reset at 100
  // adds 40 since start-up but 30 here.
  _timeOffFocusSinceReset += end - std::max(span.start, _timeAtReset);
}

}  // namespace Tarnic::GameTimer
