/*
 * Plays the park's rewarded offers and checks what an ad grants, how long that lasts and what a
 * failed ad, an absence or an ascend does to it. Tests take an offer or switch its booster on
 * directly, let time run, and compare money, ticket price, queues or arrivals. Reported events add
 * up over a test, so later checks list the earlier ones too. Where exact sums of money are
 * compared, the park is stopped first, or admissions would mix with the reward.
 */
#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "engine/ui/visuals/label.h"
#include "engine/ui/visuals/ui_image.h"
#include "game/buses/bus_controller.h"
#include "game/economy/currency_controller.h"
#include "game/entry/entry_queue_controller.h"
#include "game/hud/ui_controller.h"
#include "game/offers/ads/ad_readiness.h"
#include "game/offers/ads/vanto_ads_manager.h"
#include "game/offers/boosts/big_bus_popup_manager.h"
#include "game/offers/boosts/gates_popup_manager.h"
#include "game/offers/boosts/vip_popup_manager.h"
#include "game/offers/boosts/x2_money_popup_manager.h"
#include "game/offers/boosts/x2_popup_manager.h"
#include "game/park/ascend_controller.h"
#include "game/sound/sound_manager.h"
#include "game/visitors/crowd_behaviour.h"
#include "game/visitors/crowd_controller.h"
#include "support/e2e/offers_test.h"

namespace Vantoly {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Boosts : public Testing::OffersTest {
 protected:
  static double DoubleMoneyLeft() { return Game().X2MoneyPopupManager().GetTimeLeft(); }

  /// How many visitors step off a bus in that time.
  int CountArrivals(double seconds) {
    const auto& crowd = CrowdController::Instance()->GetSpawnedCrowdBehaviours();
    int arrivals = 0;
    for (const double end = Time::Game() + seconds; Time::Game() < end;) {
      // A copy, as `crowd` refers to the live list. Only the last entry is looked up in it, so a
      // frame counts one arrival at most: two visitors added in the same frame would count as one.
      const auto before = crowd;
      RunFrames();
      if (!crowd.empty() && std::ranges::find(before, crowd.back()) == before.end()) ++arrivals;
    }
    return arrivals;
  }
};

TEST_F(Boosts, QuickBusesComeTwiceAsOftenForTwoMinutesAndAreNotOfferedMeanwhile) {
  Start();
  TakeOffer("QuickBuses");
  EXPECT_THAT(Reported("ACTIVATE_BOOST", "name"), ElementsAre("X2"));
  EXPECT_THAT(Reported("WATCH_REWARDED", "location"), ElementsAre("X2_BUSES_FREQUENCY_REWARD_POPUP"));
  EXPECT_FALSE(Game().UiController().IsInUI());
  auto& boost = The<x2PopupManager>();
  EXPECT_EQ(boost.timer.timeDisplayText->Text(), "01:59");

  const int quick = CountArrivals(119);
  boost.ShowOrRefreshPopup();
  EXPECT_FALSE(boost.IsDisplayed());
  RunSeconds(1.5);
  EXPECT_FALSE(boost.timer.display->IsActiveSelf());
  // Both counts cover 119 seconds, one with the boost and one after it. Visitors come by the
  // busload, so one bus more or less in the slower count shifts the doubled figure by two loads:
  // with room for 5, by 10.
  EXPECT_NEAR(quick, 2 * CountArrivals(119), 2 * Game().BusController().GetCurrentCapacity());
}

TEST_F(Boosts, ABigBusFloodsTheLaneAndOpenGatesTakeTheCrowdInUntilItDrains) {
  SaveLevel("capacity", 1000);
  Start();
  const int capacity = The<BigBusPopupManager>().GetBigCapacity();
  // Four normal loads, but 200 at most: a capacity of 30 gives 120, and one of 60 gives 200 rather
  // than 240.
  EXPECT_EQ(capacity, std::min(200, 4 * Game().BusController().GetCurrentCapacity()));
  TakeOffer("BigBus");
  EXPECT_EQ(The<BigBusPopupManager>().capacityText->Text(), std::to_string(capacity));

  const EntryQueueController& entry = Game().EntryQueueController();
  TakeOffer("Gates");
  EXPECT_THAT(Reported("ACTIVATE_BOOST", "name"), ElementsAre("VIPBus", "GatesOpen"));
  EXPECT_THAT(Reported("WATCH_REWARDED", "location"), ElementsAre("BUS_REWARD_POPUP", "GATES_REWARD_POPUP"));
  The<GatesPopupManager>().EnableBooster(-1);
  EXPECT_EQ(entry.GetMaxWaitersInLanes(), 30);
  const Money before = CurrentMoney();
  RunSeconds(29);
  EXPECT_GT(CurrentMoney() - before, Ticket() * 3 * entry.GetNbPersonPerMin());
  const SceneObject& leaf = *Scenes().FindObject("gate_leaf");
  // Open or shut is read from where the leaf faces: along x, either way, when wide, and along z
  // once shut.
  EXPECT_GT(std::abs(leaf.Forward().x), 0.9f) << "the leaves stand wide";

  RunSeconds(1.5);
  EXPECT_EQ(entry.GetMaxWaitersInLanes(), 10);
  ASSERT_GT(entry.GetNbLaneByIndex(0), 1);
  EXPECT_TRUE(RunUntil([&] { return leaf.Forward().z > 0.99f; })) << "the leaves have shut";

  // The buses go on, as it can take a newcomer's admission to move the last of a queue up.
  auto queue = CrowdController::Instance()->GetSpawnedCrowdBehaviours();
  // `queue` is a copy, so visitors who come later are not waited for. One who is seen in neither
  // lane action is dropped for good, and the wait ends when none is left.
  const auto isThrough = [](const Ref<CrowdBehaviour>& visitor) {
    return visitor->GetAction() != CrowdActionType::GOTO_LANE && visitor->GetAction() != CrowdActionType::IN_LANE;
  };
  EXPECT_TRUE(RunUntil(
      [&] {
        std::erase_if(queue, isThrough);
        return queue.empty();
      },
      120));
  EXPECT_LE(entry.GetNbLaneByIndex(0), 10);
}

TEST_F(Boosts, TheVipsBoatOpensTheOfferAndTheAmountShownIsPaid) {
  Start();
  player.WaitFor("OpenVip", 31);
  StopThePark();
  RunSeconds(5);
  const SceneObject& boat = *Scenes().FindObject("VIPBoat");
  // Sets the rig 48 units back from the boat along its own forward direction, which puts the boat
  // straight ahead of it for the tap.
  Game().SetCameraTutoPosition(boat.Position() - Scenes().FindObject("CameraRig")->Forward() * 48.0f);
  player.WaitAndTap("VIPBoat");

  const Money before = CurrentMoney();
  const std::string shown = The<VIPPopupManager>().totalEarningText->Text();
  WatchAd("WatchVip");
  RunSeconds(8);
  const Money paid = CurrentMoney() - before;
  const Money perMinute = Ticket() * Game().BusController().GetNbPersonPerMinute();
  EXPECT_EQ(ShortString(paid), shown);
  // Between 15 and 24 minutes of takings: at a ticket of 5 and 10 visitors a minute, from 750 to
  // 1200.
  EXPECT_TRUE(paid >= perMinute * 15 && paid <= perMinute * 24) << paid;
  EXPECT_THAT(Reported("WATCH_REWARDED", "location"), ElementsAre("VIPPopup"));
  EXPECT_FALSE(boat.IsActiveSelf());
}

TEST_F(Boosts, TheVipPaysOnceAlsoWhenThePlayerLeavesRightAfterTheAd) {
  Start();
  for (const Absence absence : {Absence::InBackground, Absence::Closed}) {
    StopThePark();
    const Money before = CurrentMoney();
    TakeOffer("Vip");
    // Nothing is paid yet at this point, so the player leaves with the reward still owed. A second
    // payment on return would show as twice the earnings.
    ASSERT_EQ(CurrentMoney(), before);
    const Money earnings = The<VIPPopupManager>().GetTotalEarnings();

    StayAway(absence, 5);
    RunSeconds(0.5);
    EXPECT_EQ(CurrentMoney() - before, earnings);
  }
}

TEST_F(Boosts, DoubleMoneyAddsUpToSixHoursAndRunsOnWhileTheGameIsAway) {
  Start();
  const Money ticket = Ticket();
  // Each ad adds two hours up to a ceiling of six, so the fourth adds none, and the ticket stays
  // doubled rather than doubling again.
  for (const double hours : {2, 4, 6, 6}) {
    TakeOffer("DoubleMoney");
    EXPECT_NEAR(DoubleMoneyLeft(), hours * kHour, 5);
    EXPECT_EQ(Ticket(), ticket * 2);
  }

  StayAway(Absence::Closed, 5 * kHour);
  // Of six hours, five pass while closed and one is left. The next absence stops ten seconds short
  // of the end, and eleven more seconds cross it.
  EXPECT_NEAR(DoubleMoneyLeft(), kHour, 20);
  EXPECT_EQ(Ticket(), ticket * 2);
  StayAway(Absence::InBackground, DoubleMoneyLeft() - 10);
  EXPECT_EQ(Ticket(), ticket * 2);
  RunSeconds(11);
  EXPECT_EQ(Ticket(), ticket);
}

TEST_F(Boosts, AnAscendEndsTheShortBoostsButNotDoubleMoney) {
  Start();
  TakeOffer("DoubleMoney");
  The<GatesPopupManager>().EnableBooster(-1);
  The<x2PopupManager>().EnableBooster(-1);
  Game().CurrencyController().Gain(AscendController::Instance()->GetCostByAscend(1));
  for (const char* button : {"OpenAscend", "AscendTo1"}) player.WaitAndTap(button);
  Play("wait 1\nstart");

  EXPECT_FALSE(The<x2PopupManager>().IsBoosting());
  EXPECT_EQ(Game().EntryQueueController().GetMaxWaitersInLanes(), 10);
  EXPECT_TRUE(Game().CurrencyController().HasDoubleMoneyEnabled());
  TakeOffer("DoubleMoney");
  // Two hours kept through the ascend and two new ones; had the ascend ended the boost, only two
  // would show.
  EXPECT_NEAR(DoubleMoneyLeft(), 4 * kHour, 20);
}

TEST_F(Boosts, AFailedAdGrantsNothingAndLeavesTheOfferOpen) {
  Start();
  StopThePark();
  const Money money = CurrentMoney();
  for (const std::string offer : {"DoubleMoney", "Vip", "Gates", "BigBus", "QuickBuses"}) {
    TakeOffer(offer, Ad::Failed);
    RunSeconds(1);
    EXPECT_EQ(CanTap("Watch" + offer), offer != "Vip") << offer;
    player.Tap("Close" + offer);
  }
  // A watch is reported for a failed ad too, one for each of the five offers, but no boost is.
  EXPECT_EQ(Reported("WATCH_REWARDED", "location").size(), 5);
  EXPECT_THAT(Reported("ACTIVATE_BOOST", "name"), IsEmpty());
  EXPECT_EQ(DoubleMoneyLeft(), 0);
  EXPECT_EQ(CurrentMoney(), money);
  EXPECT_FALSE(Game().UiController().IsInUI());
}

TEST_F(Boosts, AnAdStopsTimeAndSoundWithoutStoringThatAndRefusesASecond) {
  Start();
  SoundManager& sound = *SoundManager::Instance();
  sound.setMusic(false);
  // Not awaited, so that the first ad is still on the screen when the second is asked for.
  const Task<bool> first = VantoAdsManager::Instance()->ShowRewarded("X2_MONEY");
  player.WaitFor("CloseAd");
  EXPECT_FALSE(Await(VantoAdsManager::Instance()->ShowRewarded("VIPPopup")));
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(sound.IsMuted());
  EXPECT_EQ(Preferences::Instance().GetInt(SoundManager::fxEnabledKey, 1), 1);

  player.WaitAndTap("CloseAd");
  EXPECT_TRUE(Await(first)) << "an ad that is closed early still counts";
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(sound.IsMuted() || sound.MusicOn());
}

TEST_F(Boosts, AnAdWhoseManagerGoesMeanwhileStillGivesTimeAndSoundBack) {
  Start();
  const Ref<VantoAdsManager> ads = VantoAdsManager::Instance();
  const Task<bool> shown = ads->ShowRewarded("X2_MONEY");
  player.WaitFor("CloseAd");
  // The manager goes while its ad is still up: the task must end as cancelled, and time and sound
  // must come back all the same.
  ads->Object().Destroy();
  RunFrames(2);

  EXPECT_TRUE(shown.IsCancelled());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(SoundManager::Instance()->IsMuted());
  player.WaitAndTap("CloseAd");
}

TEST_F(Boosts, ButtonsAndLampsFollowWhetherAnAdIsLoaded) {
  Start();
  ASSERT_TRUE(RunUntil(VantoAdsManager::isRewardedReady));
  SceneObject& overlay = SceneObject::Create("Overlay");
  auto& lamps = overlay.Add<AdsTestBehaviour>();
  lamps.RewardedReady = overlay.AddChild("Rewarded").Add<UiImage>();
  lamps.InterstitialReady = overlay.AddChild("Interstitial").Add<UiImage>();
  SceneObject& loading = overlay.AddChild("Loading");
  auto& button = overlay.Add<RewardedButtonStateManager>(loading);
  RunSeconds(1.2);
  EXPECT_EQ(lamps.RewardedReady->GetColor(), Color::Hex(0x00FF00));
  EXPECT_FALSE(loading.IsActiveSelf());

  std::vector<bool> states;
  // Added once an ad is loaded, so the list holds changes only: false as that ad is used up, true
  // when the next is ready.
  button.onRewardedStateChangeEvent.Add(&button, [&](bool isReady) { states.push_back(isReady); });
  TakeOffer("DoubleMoney");
  RunSeconds(3);
  EXPECT_THAT(states, ElementsAre(false, true));
}

TEST_F(Boosts, AKeenPlayerTakesEveryOfferOnlyWhenTold) {
  Start();
  Play("autoplay 40");
  EXPECT_THAT(Reported("WATCH_REWARDED", "location"), IsEmpty());
  Play("autoplay 70 ads");
  // Each of the five must appear at least once; order, repeats and other locations do not matter.
  EXPECT_THAT(Reported("WATCH_REWARDED", "location"),
              testing::IsSupersetOf({"X2_MONEY", "X2_BUSES_FREQUENCY_REWARD_POPUP", "GATES_REWARD_POPUP",
                                     "BUS_REWARD_POPUP", "VIPPopup"}));
}

TEST_F(Boosts, TheSettingsOpenTheConsentForm) {
  Start();
  for (const char* button : {"OpenSettings", "OpenPrivacy"}) player.WaitAndTap(button);
  RunSeconds(1);
  EXPECT_FALSE(CanTap("CloseSettings"));
  Play("start");
}

}  // namespace
}  // namespace Vantoly
