#pragma once

#include <functional>
#include <string>

#include "framework/prelude.h"

namespace Tarnic::ExpBackOff {

enum class AsyncResult { SUCCEEDED, FAILED_RETRYABLE, FAILED_DEFINITE };

/// Tries an action until it succeeds, fails for good or runs out of attempts, with growing real-time waits between.
/// The loop ends with this object, or with its `CancelTasks`. Main thread only.
class ExponentialBackOff : public Owner {
 public:
  using Action = std::function<AsyncResult(std::string loopId, int repetitionIndex)>;
  static constexpr int kNoLimit = -1;

  /// `maximumRepetition` counts the first attempt too.
  ExponentialBackOff(Action actionToRepeat, int initialTimeToWaitMs, int maximumTimeToWaitMs, float multiplier,
                     std::string logEmitterId, int maximumRepetition = kNoLimit);

  /// Answers whether an attempt succeeded; an error of the action ends the loop with that error. A loop that is still
  /// going stops at its next wake-up.
  Task<bool> Start();
  void Reset();

  /// 0 during the first attempt.
  [[nodiscard]] int RepetitionIndex() const { return _repetitionIndex; }
  [[nodiscard]] bool HasFailed() const { return _hasFailed; }
  /// Also true before the first start.
  [[nodiscard]] bool HasSucceeded() const { return _hasSucceeded; }
  /// The milliseconds to wait before the next attempt.
  [[nodiscard]] int CurrentDelay() const { return _currentDelay; }
  /// 32 hexadecimal digits, new for every loop.
  [[nodiscard]] const std::string& LoopId() const { return _loopId; }
  [[nodiscard]] const std::string& LogEmitterId() const { return _logEmitterId; }

 protected:
  /// One attempt.
  virtual Task<AsyncResult> RunAction();

 private:
  /// These end the loop, and answer its outcome.
  bool Succeeded();
  bool FailedDefinitely();
  /// Counts a retryable failure, and answers whether another attempt may follow.
  [[nodiscard]] bool Failed();
  [[nodiscard]] int NextDelay() const;

  Action _actionToRepeat;
  int _initialTimeToWaitMs;
  int _maximumTimeToWaitMs;
  float _multiplier;
  int _maximumRepetition;
  std::string _logEmitterId;

  std::string _loopId;
  int _repetitionIndex = 0;
  int _currentDelay = 0;
  bool _hasFailed = false;
  bool _hasSucceeded = false;
};

/// The same for an asynchronous action. An attempt that takes too long counts as a retryable failure; it runs on, and
/// its result is ignored.
class ExponentialBackOffAsync final : public ExponentialBackOff {
 public:
  using AsyncAction = std::function<Task<AsyncResult>(std::string loopId, int repetitionIndex)>;

  /// An `asyncTimeoutMs` of -1 is no limit.
  ExponentialBackOffAsync(AsyncAction actionToRepeat, int initialTimeToWaitMs, int maximumTimeToWaitMs,
                          float multiplier, int asyncTimeoutMs, std::string logEmitterId,
                          int maximumRepetition = kNoLimit);

 private:
  Task<AsyncResult> RunAction() override;

  AsyncAction _actionToRepeat;
  int _asyncTimeoutMs;
};

}  // namespace Tarnic::ExpBackOff
