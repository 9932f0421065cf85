/*
 * Drives the main-thread queues, the sequences built on them and a value animation frame by frame.
 * Most tests append letters to one string, so a single comparison checks which actions ran, how
 * often and in what order. Work is queued first, and nothing more happens until RunFrames,
 * RunSeconds or Await lets frames pass. The last test uses a fixture that doesn't start the
 * services, to see how callers cope without an executor.
 */
#include <thread>

#include "engine/core/time.h"
#include "framework/easing/value_extension.h"
#include "framework/tasks/sequence.h"
#include "support/framework/services_test.h"

namespace Tarnic {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Utils::Sequence;

class Executor : public Testing::ServicesTest {
 protected:
  void SetUp() override { StartServices(); }

  static MainThreadExecutor& Queues() { return Get<MainThreadExecutor>(); }
  // The action holds a pointer to the fixture, so it must not run after the test has ended.
  std::function<void()> Note(char letter) {
    return [this, letter] { notes += letter; };
  }
  static void Fail() { throw std::runtime_error("boom"); }

  std::string notes;
};
using ExecutorThreads = Executor;
using Sequences = Executor;
using WithoutExecutor = Testing::EngineTest;

// The actions are queued in the reverse of their expected order, so "PUL" comes from the queues'
// places in the frame. N is queued while the update queue is being run, and so waits for the next
// frame; three more frames add it just once.
TEST_F(Executor, RunsEachQueueAtItsPointOfTheFrameAndNewWorkInTheNextPass) {
  platform.forcedFrameSeconds = 0.021;
  Queues().ExecuteAfterUpdate(Note('L'));
  Queues().ExecuteInUpdate([this] { Queues().ExecuteInUpdate(Note('N')); });
  Queues().ExecuteInUpdate(Note('U'));
  Queues().ExecuteInPhysicsStep(Note('P'));
  RunFrames();
  EXPECT_EQ(notes, "PUL");
  RunFrames(3);
  EXPECT_EQ(notes, "PULN");
  EXPECT_THROW(Queues().ExecuteInUpdate({}), std::invalid_argument);
}

TEST_F(Executor, AnActionThatThrowsOrResetsEndsItsPass) {
  // Fail is wrapped by hand because all elements of a braced list must have one type.
  for (const auto& action : {Note('A'), std::function(Fail), Note('B')}) Queues().ExecuteInUpdate(action);
  RunFrames(2);
  // The running action survives its own reset and still notes R, while C, queued behind it, is
  // dropped.
  Queues().ExecuteInUpdate([this] {
    Queues().ResetService();
    notes += 'R';
  });
  Queues().ExecuteInUpdate(Note('C'));
  RunFrames(2);
  EXPECT_EQ(notes, "AR");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("boom")));
}

// Being away gives two calls, focus lost and focus regained. The loss calls the one-shot n and
// then the persistent e; the return calls only E. The second absence adds nothing, as the reset
// removed the persistent callback too.
TEST_F(Executor, PersistentFocusCallbacksFollowTheOneShotOnesUntilAReset) {
  Queues().ExecuteOnEachApplicationFocus([this](bool hasFocus) { notes += hasFocus ? 'E' : 'e'; });
  Queues().ExecuteOnNextApplicationFocus([this](bool hasFocus) { notes += hasFocus ? 'N' : 'n'; });
  StayAway(1);
  Queues().ResetService();
  StayAway(1);
  EXPECT_EQ(notes, "neE");
}

TEST_F(Executor, RunTaskPassesOnEveryOutcomeAndIsCancelledWhenDropped) {
  const TaskCompletionSource<> faulty, cancelled;
  faulty.SetError(std::make_exception_ptr(std::runtime_error("boom")));
  cancelled.Cancel();

  // Even a finished task is passed on only once frames run, so the result is not done yet.
  const Task<int> value = Queues().RunTask(CompletedTask(7));
  EXPECT_FALSE(value.IsDone());
  EXPECT_EQ(Await(value), 7);
  EXPECT_THAT([&] { Await(Queues().RunTask(faulty.GetTask())); }, testing::ThrowsMessage<std::runtime_error>("boom"));
  EXPECT_THROW(Await(Queues().RunTask(cancelled.GetTask())), TaskCancelled);

  const Task<int> dropped = Queues().RunTask(CompletedTask(1));
  Queues().ResetService();
  EXPECT_TRUE(dropped.IsCancelled());
}

// Each thread's actions compare its own counter with their index, so a lost, repeated or swapped
// action fails the test. The counters need no lock, because they change only on the main thread.
TEST_F(ExecutorThreads, LosesNothingAndKeepsEachThreadsOrder) {
  constexpr int kEach = 500;
  MainThreadExecutor& queues = Queues();
  std::array<int, 3> next{};
  {
    std::vector<std::jthread> threads;
    for (int& expected : next) {
      threads.emplace_back([&] {
        for (int i = 0; i < kEach; ++i) queues.ExecuteInUpdate([&expected, i] { EXPECT_EQ(expected++, i); });
        queues.RunTask(CompletedTask(0)).Forget();
      });
    }
    // These frames run while the threads are still adding. Leaving the block joins the threads,
    // and the frame after it runs whatever is left.
    RunFrames(50);
  }
  RunFrames();
  EXPECT_THAT(next, testing::Each(kEach));
}

TEST_F(Sequences, TheFirstActionRunsAtOnceAndEachCostsAFrame) {
  Sequence sequence = Sequence::Create().AddAction(Note('A')).AddAction(Note('B'));
  sequence.Run();
  // A second Run during a run changes nothing: A is noted once.
  sequence.Run();
  EXPECT_EQ(notes, "A");
  RunFrames();
  EXPECT_EQ(notes, "AB");
  // B has run, but its own frame has yet to pass before the sequence counts as finished.
  EXPECT_TRUE(sequence.IsRunning());
  RunFrames();
  EXPECT_FALSE(sequence.IsRunning());
}

TEST_F(Sequences, RepeatsWithPausesInGameTime) {
  // Three runs, the first after 1 second and the others 2 seconds apart, fall at 1, 3 and 5
  // seconds of game time. So 4.9 seconds give two letters and 5.2 give three. The 5 seconds at
  // scale 0 count only for the real-time delay.
  const Sequence thrice = Sequence::RunRepeat(Note('A'), 3, 1, 2);
  Sequence::Create().AddRealTimeDelay(1).AddAction(Note('R')).Run();
  Time::SetScale(0);
  RunSeconds(5);
  EXPECT_EQ(notes, "R");

  Time::SetScale(1);
  RunSeconds(4.9);
  EXPECT_EQ(notes, "RAA");
  RunSeconds(0.3);
  EXPECT_EQ(notes, "RAAA");
  EXPECT_FALSE(thrice.IsRunning());
}

Routine Rest(std::string* notes) {
  co_await GameSeconds(1);
  *notes += 'Z';
}

TEST_F(Sequences, AnEndlessRunYieldsAndEndsWithItsOwner) {
  auto owner = std::make_unique<Owner>();
  // A sequence without steps that repeats for ever would hang the test here if it did not yield
  // between rounds.
  Sequence::Create(owner.get()).RunRepeat(Sequence::kEndless);
  Sequence::RunRepeat(owner.get(), [this] { return Rest(&notes); }, 2);
  // X is due after 3 seconds, but its owner is gone at 2.5. The two rests of a second each are
  // over by then.
  Sequence::Run(owner.get(), Note('X'), 3);
  RunSeconds(2.5);
  owner.reset();
  RunSeconds(2);
  EXPECT_EQ(notes, "ZZ");
}

TEST_F(Sequences, AStepThatThrowsEndsTheRunButNotTheSequence) {
  Sequence sequence = Sequence::Create().AddAction(Note('A')).AddAction(Fail).AddAction(Note('B'));
  for (int run = 0; run < 2; ++run) {
    sequence.Run();
    RunFrames(5);
  }
  // An action without a function is logged rather than thrown, and no run begins.
  EXPECT_FALSE(Sequence::Run(Sequence::Action()).IsRunning());
  EXPECT_EQ(notes, "AA");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("boom"), HasSubstr("boom"), HasSubstr("without a function")));
}

TEST_F(Executor, IncrementToRisesInRealTimeAndEndsExactlyOnItsTarget) {
  std::vector<float> values;
  // Game time stands still, so only real time can move the value.
  Time::SetScale(0);
  Tools::Extensions::ValueExtension::IncrementTo(
      nullptr, 10, 100, 1, [&](float value) { values.push_back(value); }, Note('F'));
  RunSeconds(1.1);

  EXPECT_EQ(notes, "F");
  ASSERT_GT(values.size(), 50u);
  EXPECT_TRUE(std::ranges::is_sorted(values));
  EXPECT_EQ(values.front(), 10);
  EXPECT_EQ(values.back(), 100);
}

TEST_F(WithoutExecutor, NothingStarts) {
  // FAIL marks the test as failed if the action is ever called; the frames below give it the
  // chance.
  EXPECT_FALSE(Sequence::Run([] { FAIL(); }).IsRunning());
  Tools::Extensions::ValueExtension::IncrementTo(nullptr, 0, 1, 1, [](float) { FAIL(); });
  RunFrames(2);
  EXPECT_THAT(log.TakeErrors(), testing::Each(HasSubstr("MainThreadExecutor")));
}

}  // namespace
}  // namespace Tarnic
