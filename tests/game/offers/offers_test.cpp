/*
 * Checks the timed offers that appear beside the park: when they come and go, how they are
 * dismissed, and what happens when no advert can be shown. Further tests cover the text of the
 * countdown, the stored end time of the money booster, and the choice of day for the next
 * reminder.
 */
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "game/economy/idle_features_levels_prices_scriptable.h"
#include "game/offers/boosts/gates_popup_manager.h"
#include "game/offers/boosts/remaining_time.h"
#include "game/offers/boosts/vip_popup_manager.h"
#include "game/offers/boosts/x2_money_popup_manager.h"
#include "game/offers/come_back/local_notification_trigger.h"
#include "game/saves/local_store.h"
#include "game/sound/sound_manager.h"
#include "storage/data_cache_local.h"
#include "support/game/hud_test.h"

namespace Vantoly {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Offers = Testing::HudTest;

TEST(RemainingTime, ShowsHoursOnlyFromTheFirstOn) {
  // Negative time shows as zero and fractions are dropped: 75.9 gives 01:15, and 3599.9 stays at
  // 59:59.
  const std::pair<double, const char*> cases[] = {
      {-1, "00:00"}, {75.9, "01:15"}, {3599.9, "59:59"}, {3600, "1:00:00"}, {3725, "1:02:05"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(RemainingTimeText(seconds), text);
}

TEST_F(Offers, ComeOnTheirSchedulesSideBySideAndCanBeDismissed) {
  // Assigns through the base type, which resets the offer settings to their defaults and leaves
  // the prices in the same object alone.
  static_cast<OfferTuning&>(IdleFeaturesLevelsPricesScriptable::Instance()) = {};
  OpenPark();
  RunSeconds(29);
  EXPECT_FALSE(CanTap("OpenBigBus") || CanTap("OpenVip"));
  // Now at 31 s: the big bus and the VIP are out next to the gates, while the quick buses take
  // some fifteen seconds more.
  RunSeconds(2);
  EXPECT_FALSE(CanTap("OpenQuickBuses"));
  EXPECT_TRUE(CanTap("OpenGates") && CanTap("OpenBigBus") && CanTap("OpenVip"));

  TapWidget("DismissVip");
  EXPECT_FALSE(CanTap("OpenVip") || Ui().IsInUI());
  RunSeconds(15);
  EXPECT_TRUE(CanTap("OpenQuickBuses"));
  EXPECT_FALSE(CanTap("OpenBigBus"));

  // Brings the dismissed offer back without waiting for its next turn.
  The<VIPPopupManager>().animator->SetTrigger("ForceShow");
  TapWidget("OpenVip");
  EXPECT_TRUE(CanTap("WatchVip"));
}

TEST_F(Offers, AVisitorWithoutALaneBringsTheGatesOfferEarlyAndAGiftTakesItAway) {
  // Buses at their top capacity overfill the lanes, so a visitor soon finds none free.
  SaveLevel("capacity", kTopLevel);
  OpenPark();
  auto& gates = The<GatesPopupManager>();
  ASSERT_TRUE(RunUntil([&] { return gates.IsDisplayed(); }, 25));
  gates.EnableBooster(-1);
  EXPECT_FALSE(gates.IsDisplayed());
}

TEST_F(Offers, WithoutAnAdsServiceTheGameGoesOnAndTheButtonCanBeTriedAgain) {
  OpenPark();
  TapWidget("OpenDoubleMoney");
  TapWidget("WatchDoubleMoney");
  // The failed advert is logged once, and the checks below make sure that nothing stays paused or
  // muted and that no booster time is given.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("X2_MONEY")));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(SoundManager::Instance()->IsMuted());
  EXPECT_TRUE(CanTap("WatchDoubleMoney"));
  EXPECT_EQ(Game().X2MoneyPopupManager().GetTimeLeft(), 0);
}

TEST_F(Offers, ADamagedEndTimeIsNoBoosterAndAFarOneIsCapped) {
  // Text that is no number, NaN and a negative time each count as no booster. A time far ahead is
  // cut to six hours, 21600 s.
  const std::pair<const char*, double> cases[] = {{"soon", 0}, {"NaN", 0}, {"-5", 0}, {"1E+18", 6 * 3600}};
  OpenPark();
  for (const auto& [stored, seconds] : cases) {
    LocalStore().SetString(x2MoneyPopupManager::x2MoneyTimeKey, stored);
    // Loads again by hand, since the value was stored after the park had opened.
    Game().X2MoneyPopupManager().LoadData();
    EXPECT_EQ(Game().X2MoneyPopupManager().GetTimeLeft(), seconds) << stored;
  }
}

TEST_F(Offers, TheNextReminderIsTodayOnlyBeforeItsHour) {
  const auto& trigger = SceneObject::Create("Reminders").Add<LocalNotificationTrigger>();
  // The hour alone decides, not the minute. At 17:59:40 the next reminder is today at 18:30, but
  // at 18:00:05 it is already tomorrow's, although 18:30 is still to come. With hour 0 it is never
  // today, and the date carries over into the next month or year.
  const struct {
    int triggerHour;
    DateTime now;
    DateTime next;
  } cases[] = {{18, {2026, 3, 31, 17, 59, 40}, {2026, 3, 31, 18, 30}},
               {18, {2026, 3, 31, 18, 0, 5}, {2026, 4, 1, 18, 30}},
               {0, {2026, 12, 31, 0, 10}, {2027, 1, 1, 0, 30}}};
  ReminderSettings::Instance()->localMinuteTrigger = 30;
  for (const auto& c : cases) {
    ReminderSettings::Instance()->localHourTrigger = c.triggerHour;
    EXPECT_EQ(trigger.GetNextTrigger(c.now).ToString(), c.next.ToString());
  }
}

}  // namespace
}  // namespace Vantoly
