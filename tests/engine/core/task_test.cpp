/*
 * Exercises coroutines that belong to an Owner, the tasks they return, timed waits and worker
 * threads. Waiter's coroutines wait for something and then write to a trail, so the trail tells
 * which of them went on and in what order. The tests move time themselves with RunFrames,
 * RunSeconds or Await, and their limits count on 60 frames a second.
 */
#include "engine/core/task.h"

#include <thread>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/task_combinators.h"
#include "engine/core/threads.h"
#include "engine/core/time.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Tasks = Testing::EngineTest;
using TaskThreads = Testing::EngineTest;
using Trail = std::vector<std::string>;

struct Waiter : Owner {
  template <class Awaitable>
  Task<> Note(Awaitable awaitable, Trail* trail, std::string word) {
    // The coroutine frame owns this string, so it goes exactly when the frame goes, and resuming
    // later would read freed memory.
    const auto freedWithTheFrame = std::make_unique<std::string>(std::move(word));
    co_await awaitable;
    trail->push_back(*freedWithTheFrame);
  }
  Task<> KeepAlive(std::shared_ptr<Waiter> self) {
    // The frame now holds the last claim on its own owner and waits on an endless delay, so
    // neither can go unless the frame is destroyed from outside.
    const auto lastClaim = std::move(self);
    co_await Delay(-1ms);
  }
  Routine Pause() { co_await GameSeconds(0.1); }
  Task<> DestroySelf(std::unique_ptr<Waiter>* self, Trail* trail) {
    // This destroys the object whose method is running. From here on the body may use its
    // parameters, which live in the frame, but no member.
    self->reset();
    trail->push_back("ran on");
    co_await NextFrame();
    trail->push_back("resumed");
  }
};

Task<int> Throw(Wait after) {
  co_await after;
  throw std::runtime_error("broken");
}

TEST_F(Tasks, AwaitersResumeInOrderAndNeverInsideTheCompletingCall) {
  Waiter waiter;
  Trail trail;
  const TaskCompletionSource<int> source;
  for (const char* word : {"first", "second"}) waiter.Note(source.GetTask(), &trail, word).Forget();

  EXPECT_TRUE(source.SetResult(7));
  EXPECT_FALSE(source.SetResult(8));
  // SetResult does not run the awaiters itself, so its caller need not expect their code to run in
  // the middle of the call. They follow in the next frame, in the order they began to wait.
  EXPECT_THAT(trail, IsEmpty());
  RunFrames();
  EXPECT_THAT(trail, ElementsAre("first", "second"));

  // Waiting on a finished task does not suspend, so the coroutine is done before the call returns.
  EXPECT_TRUE(waiter.Note(source.GetTask(), &trail, "late").IsSucceeded());
  EXPECT_EQ(source.GetTask().Result(), 7);
}

TEST_F(Tasks, AnOwnerThatGoesCancelsEveryKindOfWait) {
  auto waiter = std::make_unique<Waiter>();
  Waiter other;
  Trail trail;
  const TaskCompletionSource<> source;
  const std::vector<Task<>> tasks = {
      waiter->Note(GameSeconds(0.1), &trail, "game"),
      waiter->Note(RealSeconds(0.1), &trail, "real"),
      waiter->Note(Frames(3), &trail, "frames"),
      waiter->Note(Delay(100ms), &trail, "delay"),
      waiter->Note(source.GetTask(), &trail, "source"),
      waiter->Note(WhenAny(source.GetTask(), Delay(100ms)), &trail, "any"),
      waiter->Note(WhenAll(source.GetTask(), Delay(100ms)), &trail, "all"),
      waiter->Note(Until(*waiter, [&] { return source.IsDone(); }), &trail, "until"),
      waiter->Note(other.Pause(), &trail, "routine"),
  };
  // Its own owner stays alive. It is cancelled because the task it waits for is.
  const Task<> outsider = other.Note(tasks.front(), &trail, "outsider");
  RunFrames();

  source.SetResult();  // its awaiters are posted already when the owner goes
  waiter.reset();
  RunSeconds(1);

  EXPECT_THAT(trail, IsEmpty());
  for (const Task<>& task : tasks) EXPECT_TRUE(task.IsCancelled());
  EXPECT_TRUE(outsider.IsCancelled());
}

TEST_F(Tasks, ACoroutineThatDestroysItsOwnerEndsAtItsNextWait) {
  auto waiter = std::make_unique<Waiter>();
  Trail trail;
  const Task<> task = waiter->DestroySelf(&waiter, &trail);
  RunFrames(3);
  EXPECT_THAT(trail, ElementsAre("ran on"));
  EXPECT_TRUE(task.IsCancelled());
}

TEST_F(Tasks, QuittingEndsACoroutineThatKeepsItsOwnOwnerAlive) {
  auto shared = std::make_shared<Waiter>();
  const Ref<Waiter> waiter = *shared;
  // The call goes through the Ref, as shared is given away in the same expression. The Ref does
  // not keep the waiter alive, so it can show afterwards that the waiter went.
  const Task<> task = waiter->KeepAlive(std::move(shared));
  Restart();
  EXPECT_FALSE(waiter);
  EXPECT_TRUE(task.IsCancelled());
}

TEST_F(Tasks, AnErrorReachesItsAwaiterOrElseTheLog) {
  EXPECT_THROW((void)Await(Throw(NextFrame())), std::runtime_error);
  EXPECT_THAT(log.TakeErrors(), IsEmpty());

  Throw(NextFrame()).Forget();
  RunFrames();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(Tasks, OnlyRealWaitsEndAtTimeScaleZero) {
  const Task<> game = Delay(GameSeconds(1));
  const Task<> real = Delay(1000ms);
  Time::SetScale(0);
  // 60 frames make up the 1000 ms: 59 are too few and one more is enough. At scale 2 the game wait
  // needs half as many, and none of the frozen frames count towards it.
  RunFrames(59);
  EXPECT_FALSE(real.IsDone());
  RunFrames();
  EXPECT_TRUE(real.IsDone());

  Time::SetScale(2);
  RunFrames(29);
  EXPECT_FALSE(game.IsDone());
  RunFrames();
  EXPECT_TRUE(game.IsDone());
}

TEST_F(Tasks, Combinators) {
  // WhenAny yields the index of the task that finished, here the shorter delay at 1. In the next
  // line the endless delay at 0 never wins, and the result is there without running a frame.
  EXPECT_EQ(Await(WhenAny(Delay(200ms), Delay(100ms))), 1u);
  EXPECT_EQ(WhenAny(Delay(-1ms), CompletedTask(), Delay(0ms)).Result(), 1u);

  const Task<> slow = Delay(500ms);
  EXPECT_THROW(Await(WhenAll(Throw(NextFrame()), slow)), std::runtime_error);
  // WhenAll holds the error back until slow has ended too.
  EXPECT_TRUE(slow.IsDone());

  const CancellationSource cancellation;
  const Task<> endless = Delay(-1ms, cancellation.Token());
  cancellation.Cancel();
  EXPECT_THROW(Await(endless), TaskCancelled);
}

TEST_F(TaskThreads, WorkersAnswerOnTheMainThread) {
  std::vector<AnyTask> jobs;
  int answers = 0;
  const Owner owner;
  for (int i = 0; i < 200; ++i) {
    const Task<bool> job = RunOnWorker([] { return IsMainThread(); });
    // A plain int is enough for the tally, since the callbacks are expected on the main thread. A
    // job counts if its callback runs there and its body did not.
    job.OnDone(&owner, [&answers, job] { answers += IsMainThread() && !job.Result(); });
    jobs.push_back(job);
  }
  Await(WhenAll(jobs));
  RunFrames();
  EXPECT_EQ(answers, 200);
}

TEST_F(TaskThreads, AJobThatASlotSetsOffAsItGoesEndsBeforeOlderSlotsGo) {
  struct Store {
    ~Store() { EXPECT_TRUE(isWritten); }
    std::atomic<bool> isWritten = false;
  };
  struct Saver {
    ~Saver() {
      PostToWorker([&written = store.isWritten] { written = true; });
    }
    // Creating a Saver creates the Store first, which makes the Store the older slot and the later
    // one to go. The job posted by Saver's destructor must therefore finish before Store checks
    // the flag, which is atomic because a worker sets it.
    Store& store = Slot<Store>();
  };
  (void)Slot<Saver>();
  Restart();
}

}  // namespace
}  // namespace Engine
