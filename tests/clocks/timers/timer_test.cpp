/*
 * Drives a timer built on a local clock through whole periods and compares what it notifies, as a
 * string of letters, with what the clock says. The wall clock of the test platform is the time
 * source: SetNow moves it and refreshes the date service, and HeardWithin then runs the engine and
 * drains the letters. The tests cover the bounds of the run, shortening it, repeated starts and
 * stops, updates tied to a scene component, and destruction from inside a handler.
 */
#include "clocks/timers/timer.h"

#include "clocks/dates/local_date_service.h"
#include "engine/scene/scene_object.h"
#include "support/engine/engine_test.h"

namespace Tarnic::DateUtilities {
namespace {

/// A timer from second 100 to second 110 that notifies every second. `heard` spells its notifications.
class TimerTest : public Testing::EngineTest {
 protected:
  TimerTest() {
    timer->StartedEvent.Add(&clock, [this] { heard += 'S'; });
    timer->UpdatedEvent.Add(&clock, [this] { heard += 'u'; });
    // The flag must already be cleared when the finish is announced, otherwise the string shows a
    // question mark instead of F.
    timer->FinishedEvent.Add(&clock, [this] { heard += timer->HasBeenStarted ? '?' : 'F'; });
  }

  void SetNow(int seconds) {
    platform.SetWallClock(std::chrono::sys_seconds(std::chrono::seconds(seconds)));
    Await(clock.UpdateRealTime());
  }
  std::string HeardWithin(double seconds) {
    RunSeconds(seconds);
    // Emptying the string here lets each expectation see only the notifications since the previous
    // one.
    return std::exchange(heard, "");
  }

  LocalDateService clock;
  std::unique_ptr<LocalTimer> timer = std::make_unique<LocalTimer>(clock, 100, 10, 1);
  std::string heard;
};

TEST_F(TimerTest, WaitsRunsAndEndsOnInclusiveBounds) {
  // The start second still counts as waiting and the end second still as running: with 100 and 10,
  // the timer runs from 101 to 110 and is over at 111. A duration of 0 has no end, so it still
  // runs at 9999.
  const struct {
    int duration, now;
    bool isWaiting, isRunning, isOver;
  } cases[] = {{10, 100, true, false, false}, {10, 101, false, true, false}, {10, 110, false, true, false},
               {10, 111, false, false, true}, {0, 100, false, false, false}, {0, 9999, false, true, false}};
  for (const auto& c : cases) {
    timer->Duration = c.duration;
    SetNow(c.now);
    EXPECT_EQ(std::tuple(timer->IsWaitingToStart(), timer->IsInProgress(), timer->IsFinished()),
              std::tuple(c.isWaiting, c.isRunning, c.isOver))
        << c.duration << " at " << c.now;
  }

  timer->SetTimer(DateTime::FromUnixSeconds(9997), 8);
  // The loop left the clock at 9999, so 2 of the 8 seconds have passed.
  EXPECT_EQ(timer->ProgressionRatio(), 0.25f);
  EXPECT_EQ(timer->ToString(),
            "[Timer StartTime=9997, Duration=8, HasBeenStarted=False, IsInProgress=True, IsFinished=False]");
}

TEST_F(TimerTest, RemovingTimeStopsAtNowAndNeverRevives) {
  SetNow(105);
  timer->RemoveTime(2);
  EXPECT_EQ(timer->TimeLeft(), 3);
  // The end is now 108. Taking off 50 would put it at 58, before now, so it stops at 105.
  timer->RemoveTime(50);
  EXPECT_EQ(timer->EndTime(), 105);

  SetNow(200);
  timer->RemoveTime(1);
  EXPECT_EQ(timer->EndTime(), 105);
}

TEST_F(TimerTest, NotifiesFromItsStartToItsEndAndThenOnlyWhenForced) {
  SetNow(99);
  timer->Duration = 2;
  timer->Start();
  timer->Start();
  // The clock begins before the start second, so updates come ahead of the S. The second Start
  // adds no S of its own.
  EXPECT_EQ(HeardWithin(8), "uuSuuF");

  timer->Start();
  EXPECT_EQ(HeardWithin(2), "");
  timer->Start(true);
  EXPECT_EQ(heard, "F");
}

TEST_F(TimerTest, AStopLetsThePeriodEndUnlessAStartRetiresIt) {
  SetNow(101);
  timer->Start();
  timer->Stop();
  // Stop does not cancel the period already under way, so its update still arrives.
  EXPECT_EQ(HeardWithin(2.5), "Su");

  timer->Start();
  timer->Stop();
  timer->Start();
  // Two periods fit into 2.5 seconds. A third u would mean that the period of the first Start was
  // still alive.
  EXPECT_EQ(HeardWithin(2.5), "SSuu");
}

TEST_F(TimerTest, OnAHostItFallsSilentAtOnceWhenStoppedOrDeactivated) {
  SetNow(101);
  auto& host = SceneObject::Create("Host").Add<Component>();
  timer->UseRoutineForUpdate(host);
  timer->Start();
  EXPECT_EQ(HeardWithin(1.5), "Su");
  timer->Stop();
  EXPECT_EQ(HeardWithin(2), "");

  timer->Start();
  host.Object().SetActive(false);
  EXPECT_EQ(HeardWithin(2), "S");
}

TEST_F(TimerTest, AHandlerMayDestroyIt) {
  SetNow(101);
  // The timer is destroyed while it raises its own event, so it must not use its members once the
  // handlers return.
  timer->UpdatedEvent.Add(&clock, [this] { timer.reset(); });
  timer->Start();
  EXPECT_EQ(HeardWithin(3), "Su");
}

}  // namespace
}  // namespace Tarnic::DateUtilities
