/*
 * Repeats an attempt with growing pauses until it succeeds, fails for good or reaches its limit.
 * `Start` drives the loop and gets each result from the virtual `RunAction`, which the
 * asynchronous class overrides to add a timeout. The loop id ties the two together: whoever
 * resumes after a wait compares it to learn whether the loop is still the current one.
 */
#include "framework/tasks/exponential_back_off.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/task_combinators.h"
#include "engine/data/guid.h"
#include "engine/data/numbers.h"

namespace Tarnic::ExpBackOff {

ExponentialBackOff::ExponentialBackOff(Action actionToRepeat, int initialTimeToWaitMs, int maximumTimeToWaitMs,
                                       float multiplier, std::string logEmitterId, int maximumRepetition)
    : _actionToRepeat(std::move(actionToRepeat)),
      _initialTimeToWaitMs(initialTimeToWaitMs),
      _maximumTimeToWaitMs(maximumTimeToWaitMs),
      _multiplier(multiplier),
      _maximumRepetition(maximumRepetition),
      _logEmitterId(std::move(logEmitterId)) {
  // Gives the delay and the loop id usable values before the first start.
  Reset();
}

Task<bool> ExponentialBackOff::Start() {
  Reset();
  _hasSucceeded = false;
  // A reset or another start changes `_loopId`, so this copy shows after each wait whether this
  // loop has been replaced.
  const std::string loopId = _loopId;

  while (true) {
    const AsyncResult result = co_await RunAction();
    // Checked before the result is used, so that a late attempt cannot change the outcome or the
    // counters of a newer loop.
    if (_loopId != loopId) co_return false;
    if (result == AsyncResult::SUCCEEDED) co_return Succeeded();
    if (result == AsyncResult::FAILED_DEFINITE) co_return FailedDefinitely();
    if (result != AsyncResult::FAILED_RETRYABLE) throw std::out_of_range("The attempt answered an unknown result.");

    if (!Failed()) co_return FailedDefinitely();
    co_await RealSeconds(_currentDelay / 1000.0);
    if (_loopId != loopId) co_return _hasSucceeded;
    // Grown only after the wait, so the first pause is the initial one: 100 ms, a multiplier of 2
    // and a maximum of 350 give pauses of 100, 200, 350 and 350.
    _currentDelay = NextDelay();
  }
}

void ExponentialBackOff::Reset() {
  _hasFailed = false;
  _hasSucceeded = true;
  _currentDelay = _initialTimeToWaitMs;
  _repetitionIndex = 0;
  _loopId = Guid::New().ToDigits();
}

Task<AsyncResult> ExponentialBackOff::RunAction() { co_return _actionToRepeat(_loopId, _repetitionIndex); }

bool ExponentialBackOff::Succeeded() {
  _hasFailed = false;
  _hasSucceeded = true;
  return true;
}

bool ExponentialBackOff::Failed() {
  ++_repetitionIndex;
  // With a maximum of 3, the index is 1, 2 and then 3 after the failures, so the third one ends
  // the loop. A maximum of 1 allows no retry.
  return _maximumRepetition == kNoLimit || _repetitionIndex < _maximumRepetition;
}

bool ExponentialBackOff::FailedDefinitely() {
  _hasFailed = true;
  _hasSucceeded = false;
  return false;
}

int ExponentialBackOff::NextDelay() const {
  // By a multiplier of 1.5, a delay of 3 gives 4.5 and becomes 4, and 5 gives 7.5 and becomes 8.
  const float grown = std::nearbyint(_multiplier * static_cast<float>(_currentDelay));  // halves go to the even side
  return std::min(SaturatingCast<int>(grown), _maximumTimeToWaitMs);
}

// The base gets an empty action, since the override of `RunAction` calls the asynchronous one
// instead.
ExponentialBackOffAsync::ExponentialBackOffAsync(AsyncAction actionToRepeat, int initialTimeToWaitMs,
                                                 int maximumTimeToWaitMs, float multiplier, int asyncTimeoutMs,
                                                 std::string logEmitterId, int maximumRepetition)
    : ExponentialBackOff({}, initialTimeToWaitMs, maximumTimeToWaitMs, multiplier, std::move(logEmitterId),
                         maximumRepetition),
      _actionToRepeat(std::move(actionToRepeat)),
      _asyncTimeoutMs(asyncTimeoutMs) {}

Task<AsyncResult> ExponentialBackOffAsync::RunAction() {
  const std::string loopId = LoopId();
  const Task<AsyncResult> attempt = _actionToRepeat(loopId, RepetitionIndex());
  // Index 0 is the attempt itself; any other means that the timeout came first.
  const bool isInTime = co_await WhenAny(attempt, Delay(std::chrono::milliseconds(_asyncTimeoutMs))) == 0;
  if (!isInTime || LoopId() != loopId) co_return AsyncResult::FAILED_RETRYABLE;
  co_return attempt.Result();
}

}  // namespace Tarnic::ExpBackOff
