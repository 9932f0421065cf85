/*
 * Checks the timer that measures playtime as elapsed time less the spans spent out of focus, both
 * since startup and since the last reset. It can also answer for an earlier moment, for which it
 * needs the past spans and resets. The tests place absences and resets on a timeline in seconds
 * and compare the totals.
 */
#include "clocks/game_timer_service.h"

#include "engine/core/time.h"
#include "support/engine/engine_test.h"

namespace Tarnic::GameTimer {
namespace {

constexpr float kAFewFrames = 0.2f;

class GameTimerServiceTest : public Testing::EngineTest {
 protected:
  GameTimerServiceTest() {
    Await(timer.AsyncInit());
    timer.OnFocusChanged.Add(&timer, [this](bool isOn) { changes.push_back(isOn); });
  }

  // The target is a point on the timeline, not a duration, and must not lie before the present.
  void AdvanceTo(double seconds) { platform.Advance(seconds - Time::Real()); }

  GameTimerService timer;
  std::vector<bool> changes;
};

TEST_F(GameTimerServiceTest, TimeAwayIsTakenOffOnceItIsOverAndBeforeListenersHearOfIt) {
  // Repeating the current state is no change: this call and the repeated false below add nothing
  // to the recorded changes, nor do they restart the absence.
  timer.OnAppFocus(true);
  AdvanceTo(10);
  GoToBackground();
  AdvanceTo(40);
  timer.OnAppFocus(false);
  // An absence still going on is not yet taken off, so playtime reads 40 until the return brings
  // it down to 10.
  EXPECT_NEAR(timer.GetPlaytimeSinceStartup(), 40, kAFewFrames);
  EXPECT_EQ(timer.GetPlaytimeSinceStartup(40), 40);

  float heardPlaytime = 0;
  timer.OnFocusChanged.Add(&timer, [&](bool) { heardPlaytime = timer.GetPlaytimeSinceStartup(); });
  ComeBack();
  // The listener refers to a local variable, so it is removed before the test ends.
  timer.OnFocusChanged.Clear();
  EXPECT_NEAR(heardPlaytime, 10, kAFewFrames);
  EXPECT_THAT(changes, testing::ElementsAre(false, true));
}

TEST_F(GameTimerServiceTest, AnswersForEarlierMomentsAcrossAReset) {
  AdvanceTo(50);
  StayAway(10);
  AdvanceTo(100);
  timer.ResetService();
  Await(timer.AsyncInit());
  AdvanceTo(120);
  StayAway(30);
  AdvanceTo(160);

  // Away from 50 to 60 and from 120 to 150, with a reset at 100: since the reset 60 - 30 = 30,
  // since startup 160 - 40 = 120.
  EXPECT_NEAR(timer.GetPlaytimeSinceReset(), 30, kAFewFrames);
  EXPECT_NEAR(timer.GetPlaytimeSinceStartup(), 120, kAFewFrames);
  const struct {
    float at, sinceReset, sinceStartup;
  } cases[] = {{55, 50, 50}, {99, 89, 89}, {110, 10, 100}, {130, 20, 110}, {160, 30, 120}};
  // A moment within an absence gives the playtime at its beginning, so 55 yields 50. Moments
  // before the reset count from startup in both columns, as 99 - 10 = 89 shows.
  for (const auto& c : cases) {
    EXPECT_NEAR(timer.GetPlaytimeSinceReset(c.at), c.sinceReset, kAFewFrames) << c.at;
    EXPECT_NEAR(timer.GetPlaytimeSinceStartup(c.at), c.sinceStartup, kAFewFrames) << c.at;
  }
}

TEST_F(GameTimerServiceTest, AResetOutOfFocusSplitsTheSpan) {
  AdvanceTo(100);
  GoToBackground();
  AdvanceTo(110);
  timer.ResetService();
  AdvanceTo(115);
  ComeBack();
  Await(timer.AsyncInit());

  // The absence runs from 100 to 115 and the reset falls at 110, which leaves 5 of its 15 seconds
  // to the new period.
  EXPECT_NEAR(timer.GetTimeOffFocusSinceStartup(), 15, kAFewFrames);
  EXPECT_NEAR(timer.GetTimeOffFocusSinceReset(), 5, kAFewFrames);
}

}  // namespace
}  // namespace Tarnic::GameTimer
