/*
 * Tests the helpers that wait for a condition, debounce calls or retry with growing pauses.
 * Callbacks note the real time at which they run, and a test then compares the whole list of times
 * with the expected one. Await runs a task to its end, while RunSeconds lets time pass to show
 * that nothing further happens. Periods and limits are given in milliseconds, noted times in
 * seconds.
 */
#include "engine/core/task_combinators.h"
#include "engine/core/threads.h"
#include "engine/core/time.h"
#include "framework/tasks/debounced_processor.h"
#include "framework/tasks/exponential_back_off.h"
#include "framework/tasks/web_request_await_extensions.h"
#include "framework/tasks/worker_tasks_extensions.h"
#include "support/engine/engine_test.h"

namespace Tarnic {
namespace {

using namespace ExpBackOff;
using namespace std::chrono_literals;
using enum AsyncResult;
using enum RESPONSE_TYPE;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pointwise;

class Timed : public Testing::EngineTest {
 protected:
  void NoteTime() { times.push_back(Time::Real()); }
  // Pointwise also compares the lengths, so a missing or an extra call fails as well as a late
  // one.
  void ExpectTimes(const std::vector<double>& expected) { EXPECT_THAT(times, Pointwise(DoubleNear(0.08), expected)); }

  Owner owner;
  std::vector<double> times;
};
using Polling = Timed;
using PollingThreads = Timed;
using Debouncing = Timed;
using BackOff = Timed;

Task<> FailSoon() {
  // Waiting a frame first makes the error arrive after the caller already holds the task.
  co_await NextFrame();
  throw std::runtime_error("boom");
}

TEST_F(Polling, OnlyAFaultInTheBackgroundIsLogged) {
  const CancellationSource cancellation;
  // One task fails, one succeeds and one is cancelled below, long before its second is over.
  for (const Task<>& task : {FailSoon(), Delay(1ms), Delay(1s, cancellation.Token())}) {
    TasksExtensions::HandleBackgroundException(task);
  }
  cancellation.Cancel();
  RunFrames(3);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(Polling, ChecksAtItsPeriodPastATimeOutUntilItHoldsOrItsOwnerIsGone) {
  const auto never = [] { return false; };
  // The condition is already false, so the result is there without a frame having run.
  EXPECT_EQ(TasksExtensions::WaitWhile(owner, never, 25, 0).Result(), SUCCEED);

  int checks = 0;
  const auto fifthHolds = [this, &checks] {
    NoteTime();
    return ++checks == 5;
  };
  // The answer comes at the 1 second limit, yet the checks go on every 0.4 seconds until the fifth
  // holds, at 1.6. The rest of the 2 seconds shows that they then stop.
  EXPECT_EQ(Await(TasksExtensions::WaitUntil(owner, fifthHolds, 400, 1000, "too slow")), TIMED_OUT);
  RunSeconds(2);
  ExpectTimes({0, 0.4, 0.8, 1.2, 1.6});
  EXPECT_THAT(log.Messages(LogType::Log), ElementsAre("too slow"));

  int lateChecks = 0;
  auto brief = std::make_unique<Owner>();
  // A limit of 0 answers after the first check. The polling would go on, as this condition never
  // holds, but the owner's end stops it.
  EXPECT_EQ(Await(TasksExtensions::WaitUntil(*brief, [&] { return ++lateChecks < 0; }, 100, 0)), TIMED_OUT);
  brief.reset();
  RunSeconds(1);
  EXPECT_EQ(lateChecks, 1);

  EXPECT_THROW(Await(TasksExtensions::WaitUntil(owner, never, 25, -2)), std::out_of_range);
}

TEST_F(Polling, ACancellationCancelsAPauseAndAnswersAtACheck) {
  const CancellationSource cancellation;
  const auto wait = [&] {
    return TasksExtensions::WaitUntil(owner, [] { return false; }, 0, -1, {}, cancellation.Token());
  };
  const auto pausing = wait();
  cancellation.Cancel();
  // The first wait is cancelled during its pause, which throws. The second starts with a cancelled
  // token, finds it at its check and returns CANCELLED as an ordinary result.
  EXPECT_THROW(Await(pausing), TaskCancelled);
  EXPECT_EQ(Await(wait()), CANCELLED);
}

TEST_F(PollingThreads, TheWorkerFormChecksOffTheMainThreadAndOnceMoreAfterACancellation) {
  const CancellationSource cancellation;
  std::atomic<int> checksOnWorkers = 0;
  // The sum is never negative, so the condition holds on any thread, and only checks off the main
  // thread are counted.
  const auto busy = [&] { return (checksOnWorkers += IsMainThread() ? 0 : 1) >= 0; };
  const auto wait = Tools::Extensions::TasksExtensions::WaitWhile(owner, busy, -1, -1, {}, cancellation.Token());
  RunFrames(3);
  cancellation.Cancel();
  EXPECT_EQ(Await(wait), CANCELLED);
  EXPECT_EQ(checksOnWorkers, 2);
}

// The request is taken by value so that the coroutine keeps it alive while it waits.
Task<bool> IsAnsweredDone(std::shared_ptr<WebRequest> request) {
  co_return (co_await WebRequestAwaitExtensions::GetAwaiter(request))->IsDone();
}

TEST_F(Polling, AWebRequestCanBeAwaitedHoweverItEnds) {
  EXPECT_TRUE(Await(IsAnsweredDone(WebRequest::Send({.url = "http://127.0.0.1:1/"}))));
}

TEST_F(Debouncing, RunsAfterAQuietWindowOrWhenABurstHasLastedTooLong) {
  // The triggers come about 0.1 seconds apart, too close for the 500 ms window. The 1950 ms limit
  // therefore forces a run at about 2 seconds. The last trigger, at 2.9, is followed by quiet,
  // which gives the run at 3.4.
  Debounced::DebouncedProcessor processor([this] { return NoteTime(), CompletedTask(); }, 500, 1950);
  for (int i = 0; i < 30; ++i) {
    processor.Trigger().Forget();
    RunFrames(6);
  }
  RunSeconds(2);
  const Task<> abandoned = processor.Trigger();
  // Cancelling drops the pending run but completes its caller's task as a success.
  processor.Cancel();
  RunSeconds(2);

  ExpectTimes({2, 3.4});
  EXPECT_TRUE(abandoned.IsSucceeded());
}

TEST_F(Debouncing, CallersShareARunAndItsError) {
  Debounced::DebouncedProcessor processor([this] { return NoteTime(), FailSoon(); }, 500, 2000);
  // All three calls are made before the first Await, while the failing action is still waiting for
  // its frame, so they join one run.
  for (const Task<>& task : {processor.ProcessNow(), processor.ProcessNow(), processor.WaitForActionEnd()}) {
    EXPECT_THAT([&] { Await(task); }, testing::ThrowsMessage<std::runtime_error>("boom"));
  }
  EXPECT_EQ(times.size(), 1u);
  EXPECT_THROW(Await(processor.Trigger()), std::runtime_error);
  EXPECT_EQ(times.size(), 2u);
}

TEST_F(BackOff, WaitsLongerEachTimeUpToItsMaximum) {
  const auto sixthWorks = [this](const std::string&, int index) {
    return NoteTime(), index == 5 ? SUCCEEDED : FAILED_RETRYABLE;
  };
  ExponentialBackOff backOff(sixthWorks, 1000, 5000, 1.5f, "Test");
  EXPECT_TRUE(Await(backOff.Start()));
  // The pauses are 1, 1.5, 2.25 and 3.375 seconds; the next would be 5.0625 and is cut to 5.
  ExpectTimes({0, 1, 2.5, 4.75, 8.13, 13.13});
}

TEST_F(BackOff, RoundsHalvesToEvenAndGivesUpAtItsLimit) {
  ExponentialBackOff backOff([](const std::string&, int) { return FAILED_RETRYABLE; }, 3, 100, 1.5f, "Test", 2);
  EXPECT_FALSE(Await(backOff.Start()));
  EXPECT_TRUE(backOff.HasFailed());
  EXPECT_EQ(backOff.RepetitionIndex(), 2);
  // 3 times 1.5 is 4.5, which rounds to the even 4; rounding halves up would give 5.
  EXPECT_EQ(backOff.CurrentDelay(), 4);
}

TEST_F(BackOff, RetriesAnAttemptThatHangsAndANewStartRetiresTheOldLoop) {
  const auto hang = [this](const std::string&, int) {
    return NoteTime(), TaskCompletionSource<AsyncResult>().GetTask();
  };
  ExponentialBackOffAsync backOff(hang, 1000, 1000, 1, 2000, "Test", 2);
  const Task<bool> first = backOff.Start();
  RunSeconds(2.5);
  EXPECT_FALSE(Await(backOff.Start()));
  EXPECT_FALSE(first.Result());
  // The first loop's attempt at 0 times out at 2 and would be repeated at 3, but the new start at
  // 2.5 retires it. The new loop times out at 4.5, pauses a second, tries again at 5.5 and gives
  // up.
  ExpectTimes({0, 2.5, 5.5});
}

}  // namespace
}  // namespace Tarnic
