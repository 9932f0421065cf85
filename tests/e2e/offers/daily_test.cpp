/*
 * Plays the daily reward and the evening reminders through whole days on a simulated device. The
 * reward tests change preferences and saved levels before the game starts, then send the player
 * away and judge the return by the money in hand and the reported streak. CollectAfter is the
 * shared path: it claims the welcome back first and the daily reward second. The stored streak
 * position counts from 0 while the report counts from 1, so a stored 6 stands for day "7". The
 * reminder tests read what was scheduled and what is reported when one is opened.
 */
#include "engine/io/preferences.h"
#include "engine/ui/visuals/label.h"
#include "framework/services/services_manager.h"
#include "game/enclosures/enclos_controller.h"
#include "game/hud/ui_controller.h"
#include "game/offers/boosts/gates_popup_manager.h"
#include "game/offers/boosts/x2_money_popup_manager.h"
#include "game/offers/boosts/x2_popup_manager.h"
#include "game/offers/come_back/daily_reward_manager.h"
#include "game/offers/come_back/local_notification_trigger.h"
#include "game/tutorial/onboarding_manager.h"
#include "presentation/notifications/local_notifications_service.h"
#include "sdk/notifications/stand_in_notification_centre.h"
#include "support/e2e/offers_test.h"

namespace Vantoly {
namespace {

using testing::ElementsAre;

class DailyRewards : public Testing::OffersTest {
 protected:
  /// Returns that many days later and collects the earnings; answers the money in hand before the day's reward.
  Money CollectAfter(int days, Absence absence = Absence::InBackground) {
    StayAway(absence, days * kDay);
    // Stopped so that no income from visitors mixes with the sums compared afterwards.
    StopThePark();
    // The daily reward may not be claimable while the welcome back is still to be collected; this
    // also fixes the order of the two taps below.
    EXPECT_FALSE(CanTap("ClaimDailyReward"));
    player.WaitAndTap("ClaimWelcomeBack");
    RunSeconds(1);
    // Read only after the welcome back has been paid, so that the caller's difference holds the
    // daily reward alone.
    const Money before = CurrentMoney();
    player.Tap("ClaimDailyReward");
    RunSeconds(1);
    return before;
  }
  [[nodiscard]] std::vector<std::string> Streak() const { return Reported("daily_reward_earned", "nbDays"); }
};

TEST_F(DailyRewards, AnEightDayStreakGoesRoundTheTable) {
  // Position 6 is the last of the seven, so the next day wraps to position 0 and is reported as
  // "1".
  Preferences::Instance().SetInt(DailyRewardManager::CurrentStrikeCountKey, 6);
  Start();
  Money before = CollectAfter(1);
  EXPECT_EQ(CurrentMoney() - before, Ticket() * 50);
  // One day of the streak passes with the game closed, so the count has to survive a restart as
  // well as a resume.
  CollectAfter(1, Absence::Closed);
  CollectAfter(1);
  EXPECT_NEAR(The<x2PopupManager>().GetRemainingTime(), 300, 1);
  CollectAfter(1);
  CollectAfter(1);
  EXPECT_GT(Game().X2MoneyPopupManager().GetTimeLeft(), 0);

  // The sixth day gives an animal: the next enclosure index moves on while the money stays as it
  // was.
  before = CollectAfter(1);
  EXPECT_EQ(Game().EnclosController().GetNextEnclosIndex(), 2);
  EXPECT_EQ(CurrentMoney(), before) << "the animal is free";
  player.WaitAndTap("CloseCelebration");
  RunSeconds(1);

  CollectAfter(1);
  EXPECT_TRUE(The<GatesPopupManager>().IsBoosting());
  CollectAfter(1);
  EXPECT_THAT(Streak(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "1"));
}

TEST_F(DailyRewards, AMissedDayStartsAgainAndADayPaysOnce) {
  Start();
  CollectAfter(1);
  // Two days away skip one, so the streak falls back to "1" instead of going on to "3".
  CollectAfter(2);
  for (const Absence absence : {Absence::InBackground, Absence::Closed}) {
    StayAway(absence, 5);
    Game().DailyRewardManager().HidePopup();
    RunSeconds(1);
    EXPECT_FALSE(Game().UiController().IsInUI());
  }
  // Still two entries: neither of the five-second trips in the loop added another.
  EXPECT_THAT(Streak(), ElementsAre("2", "1"));
}

TEST_F(DailyRewards, LeavingBetweenTheCloseAndTheGrantPaysOnce) {
  Start();
  StayAway(Absence::InBackground, kDay);
  for (const char* button : {"ClaimWelcomeBack", "ClaimDailyReward"}) player.WaitAndTap(button);
  // Follows the tap at once, without the second that CollectAfter lets pass, so the player is gone
  // before the grant has run its course. The reward has to arrive once, neither lost nor repeated.
  StayAway(Absence::InBackground, 5);
  RunSeconds(17);
  EXPECT_THAT(Streak(), ElementsAre("2"));
}

TEST_F(DailyRewards, NeedsAConnectedClock) {
  Start();
  backend.SetFault("/clock", Testing::Fault::Refused);
  for (const Absence absence : {Absence::InBackground, Absence::Closed}) {
    StayAway(absence, kDay);
    EXPECT_FALSE(Game().UiController().IsInUI());
  }
}

// With Animal0 to Animal5 open and position 4 stored, one day later the reward is entry 5, the
// sixth, which otherwise gives an animal.
TEST_F(DailyRewards, AFullParkIsShownAndPaidTicketsInsteadOfAnAnimal) {
  for (int i = 0; i < 6; ++i) {
    SaveLevel("Animal" + std::to_string(i), 0);
  }
  Preferences::Instance().SetInt(DailyRewardManager::CurrentStrikeCountKey, 4);
  Start();
  const Money before = CollectAfter(1);
  EXPECT_EQ(Game().DailyRewardManager().rewardsUI[5].nameText->Text(), "2000 tickets");
  // Called directly to show that it opens nothing more here: Animal6 stays at -1, and the money
  // checked below has grown by the 2000 tickets only.
  DailyRewardManager::UnlockNextAnimal();
  EXPECT_EQ(State()["levels"]["Animal6"].AsInt(), -1);
  EXPECT_EQ(CurrentMoney() - before, Ticket() * 2000);
}

TEST_F(DailyRewards, TheFirstComesRightAfterTheTutorial) {
  Preferences::Instance().SetInt(OnboardingManager::kStepKey, 0);
  SaveLevel("lane-0", IdleFeature::kNoLevel);
  SkipDailyReward(-5 * kDay);
  Launch();
  Play("start\nwait 1");
  EXPECT_FALSE(Game().UiController().IsInUI());
  // The fallback of -1 tells a missing key from a stored 0, so this passes only if the count was
  // written.
  EXPECT_EQ(Preferences::Instance().GetInt(DailyRewardManager::CurrentStrikeCountKey, -1), 0);
}

using Reminders = Testing::OffersTest;

TEST_F(Reminders, OneIsPlannedForEachOfTheNextSevenEvenings) {
  platform.zoneOffset = std::chrono::hours(2);
  Start();
  const auto notifs =
      Tarnic::GetService<Tarnic::Notifications::LocalNotificationsService>()->GetNotificationToSchedule();
  const std::vector<std::string>& messages = ReminderSettings::Instance()->messages;
  ASSERT_EQ(notifs.size(), 7);
  for (int day = 0; day < 7; ++day) {
    EXPECT_EQ(notifs[day].date.ToString(), DateTime::Now().Date().AddDays(day).AddHours(18).ToString());
    const auto textId = std::ranges::find(messages, notifs[day].message) - messages.begin();
    // The data is the day, a dash and the message's place in the settings list, so the fourth
    // evening with the second message gives "3-1".
    EXPECT_EQ(notifs[day].callbackData, std::to_string(day) + "-" + std::to_string(textId));
  }
}

// "default" holds no day and is not reported. "3-x" has a day but no readable text number, which
// is reported as -1. "6-2" gives both.
TEST_F(Reminders, OpeningOneIsReportedAlsoOnAColdStart) {
  Start();
  for (const char* data : {"default", "3-x"}) {
    Slot<Sdk::StandInNotificationCentre>().Open(data);
    StayAway(Absence::InBackground, 5);
  }

  Slot<Sdk::StandInNotificationCentre>().Open("6-2");
  Relaunch();
  // Recording has to begin once the services of the new run exist, yet before the park appears, or
  // the event sent during the start would be missed.
  ASSERT_TRUE(RunUntil([] { return !Tarnic::ServicesManager::Instance().Services().empty(); }));
  RecordEvents();
  player.WaitFor("Park");
  EXPECT_THAT(Reported("user_clicked_daily_notification", "dayIndex"), ElementsAre("3", "6"));
  EXPECT_THAT(Reported("user_clicked_daily_notification", "textId"), ElementsAre("-1", "2"));
}

}  // namespace
}  // namespace Vantoly
