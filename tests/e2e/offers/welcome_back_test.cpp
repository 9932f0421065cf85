/*
 * Checks what the park pays for the time the player was away, both after a resume and after a
 * restart. Return stops the park, notes the money, puts the daily reward out of the way and
 * leaves; Collect claims the popup, and Gained compares with the noted sum. EarningsOf states the
 * expected pay, so the tests differ mainly in how many minutes they expect to count. Each Return
 * notes the money afresh, so Gained covers the latest absence only.
 */
#include "engine/ui/visuals/label.h"
#include "game/entry/entry_queue_controller.h"
#include "game/hud/ui_controller.h"
#include "game/offers/come_back/welcome_back_manager.h"
#include "support/e2e/offers_test.h"

namespace Vantoly {
namespace {

class WelcomeBack : public Testing::OffersTest {
 protected:
  void SetUp() override { Start(); }

  /// Returns to a park that stands still, and notes the money that it had.
  void Return(Absence absence, double seconds) {
    StopThePark();
    _moneyBefore = CurrentMoney();
    SkipDailyReward(seconds);
    StayAway(absence, seconds);
    // Stopped again on the far side, so that Gained holds what the return paid and no new ticket
    // sales.
    StopThePark();
  }
  void Collect() {
    player.WaitAndTap("ClaimWelcomeBack");
    RunSeconds(1);
  }
  [[nodiscard]] Money Gained() const { return CurrentMoney() - _moneyBefore; }
  [[nodiscard]] static Money EarningsOf(int minutes) {
    // Half of what the lanes would take: 180 minutes away are worth 90 minutes of full income.
    return Ticket() * Game().EntryQueueController().GetNbPersonPerMinFromAllLanes() * minutes / 2;
  }

 private:
  Money _moneyBefore;
};

class WelcomeBackAfter : public WelcomeBack, public testing::WithParamInterface<bool> {
 protected:
  void Return(double seconds) { WelcomeBack::Return(GetParam() ? Absence::Closed : Absence::InBackground, seconds); }
};

// The parameter tells whether the game was closed, and gives each test a readable ending in place
// of a number.
INSTANTIATE_TEST_SUITE_P(, WelcomeBackAfter, testing::Bool(),
                         [](const auto& closed) { return closed.param ? "ARestart" : "AResume"; });

TEST_P(WelcomeBackAfter, PaysHalfTheLanesIncomeFromTenMinutesToTenHoursOnce) {
  Return(9 * 60);
  EXPECT_FALSE(CanTap("ClaimWelcomeBack"));

  // Ten minutes is the least that pays and 600 the most: 3 days and 5 minutes are 4325 minutes, of
  // which 600 are paid. The text still tells the whole absence.
  const struct {
    int minutesAway;
    const char* text;
    int paidMinutes;
  } cases[] = {{10, "10m", 10}, {180, "3h 0m", 180}, {3 * 1440 + 5, "3d 5m", 600}};
  for (const auto& c : cases) {
    // Two seconds more keep the absence just past the full minute, so that rounding cannot drop it
    // to the one before.
    Return(c.minutesAway * 60 + 2);
    EXPECT_EQ(The<WelcomeBackManager>().textdescription->Text(),
              std::string("Your zoo has been open for <color=red>") + c.text + "</color> and earned");
    Collect();
    EXPECT_EQ(Gained(), EarningsOf(c.paidMinutes)) << c.text;
    EXPECT_FALSE(Game().UiController().IsInUI());
  }

  Return(5);
  RunSeconds(1);
  EXPECT_FALSE(CanTap("ClaimWelcomeBack"));
  EXPECT_EQ(Gained(), 0);
}

TEST_P(WelcomeBackAfter, PaysAPopupThatIsLeftOpen) {
  Return(kHour + 2);
  ASSERT_TRUE(CanTap("ClaimWelcomeBack"));
  // Nothing was claimed yet when this notes the money, so the hour's pay found below must have
  // come through leaving with the popup open. Five seconds away earn nothing themselves.
  Return(5);
  RunSeconds(1);
  EXPECT_FALSE(CanTap("ClaimWelcomeBack"));
  EXPECT_EQ(Gained(), EarningsOf(60));
}

TEST_P(WelcomeBackAfter, CountsDoubleMoneyOnlyForAsLongAsItLasted) {
  TakeOffer("DoubleMoney");
  RunSeconds(2);
  Return(100 * 60 + 2);
  Collect();
  // All 100 minutes were covered and count twice, and the sum doubles once more as the offer still
  // runs when it is paid.
  EXPECT_EQ(Gained(), EarningsOf((100 + 100) * 2)) << "it is still running";

  Return(kHour + 2);
  Collect();
  // Of this hour only 19 whole minutes were still covered, which makes 79. The offer is over by
  // the time of the payment, so nothing doubles the total.
  EXPECT_EQ(Gained(), EarningsOf(60 + 19)) << "it ran out on the way";

  Return(kHour + 2);
  Collect();
  EXPECT_EQ(Gained(), EarningsOf(60));
}

TEST_P(WelcomeBackAfter, NeedsAConnectedClock) {
  backend.SetFault("/clock", Testing::Fault::Refused);
  Return(kHour);
  RunSeconds(1);
  EXPECT_FALSE(Game().UiController().IsInUI());
  EXPECT_EQ(Gained(), 0);
}

TEST_F(WelcomeBack, AnAdDoublesItAndAFailedOneLeavesItToTheAutoHide) {
  Return(Absence::InBackground, kHour + 2);
  WatchAd("WatchWelcomeBack");
  RunSeconds(1);
  EXPECT_EQ(Gained(), EarningsOf(60) * 2);
  EXPECT_FALSE(Game().UiController().IsInUI());

  Return(Absence::InBackground, kHour + 2);
  WatchAd("WatchWelcomeBack", Ad::Failed);
  // Nobody taps here: the popup has to close by itself within this time and pay the plain amount.
  RunSeconds(16);
  EXPECT_EQ(Gained(), EarningsOf(60));
  EXPECT_FALSE(Game().UiController().IsInUI());
}

TEST_F(WelcomeBack, LeavingDuringItsAdStillPaysDouble) {
  Return(Absence::InBackground, kHour + 2);
  player.WaitAndTap("WatchWelcomeBack");
  player.WaitFor("CloseAd");
  Play("away 20\nwait 4\ntap CloseAd\nwait 2");
  EXPECT_EQ(Gained(), EarningsOf(60) * 2);
}

TEST_F(WelcomeBack, WaitsForAnOpenPanel) {
  player.WaitAndTap("OpenBuses");
  Return(Absence::InBackground, kHour + 2);
  player.WaitAndTap("CloseBuses");
  Collect();
  EXPECT_EQ(Gained(), EarningsOf(60));
}

TEST_F(WelcomeBack, LeavingDuringTheLoaderLosesNothing) {
  StopThePark();
  const Money before = CurrentMoney();
  Relaunch(kHour + 2);
  // Start logged this line once, so the second one marks the relaunch. At that moment the absence
  // has been read but no park exists yet to pay it.
  ASSERT_TRUE(RunUntil([&] { return log.Count("Last connection was") == 2; }, 30));
  ASSERT_FALSE(GameController::Instance());

  // Leaves again for a second. Had the interrupted start used up the hour, only this second would
  // count and nothing would be paid.
  StayAway(Absence::Closed, 1);
  StopThePark();
  Collect();
  EXPECT_EQ(CurrentMoney() - before, EarningsOf(60));
}

}  // namespace
}  // namespace Vantoly
