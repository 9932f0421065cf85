#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "game/hud/ui_controller.h"
#include "game/offers/boosts/big_bus_popup_manager.h"
#include "game/offers/boosts/gates_popup_manager.h"
#include "game/offers/boosts/vip_popup_manager.h"
#include "game/offers/boosts/x2_money_popup_manager.h"
#include "game/offers/boosts/x2_popup_manager.h"
#include "game/offers/come_back/daily_reward_manager.h"
#include "game/offers/come_back/welcome_back_manager.h"
#include "game/park/ascend_controller.h"
#include "game/popups/screen_turns.h"
#include "game/tutorial/onboarding_manager.h"
#include "game/visitors/crowd_controller.h"
#include "playtest/targets.h"
#include "sdk/rating_dialog.h"
#include "support/e2e/offers_test.h"

namespace Vantoly {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Watches the park of one run frame by frame, and notes whatever came onto the screen over something that it should
/// have waited for. Offers may come beside each other and beside a panel; a greeting or a prompt comes over nothing,
/// and the guide of the tutorial over no greeting or prompt.
class ScreenWatch final : public Owner, Testing::ParkReader {
 public:
  ScreenWatch() {
    Runtime::Current().On(Phase::Destroy).Add(this, [this] { Look(); });
  }

  /// "what came over what was up", in order.
  std::vector<std::string> clashes;
  /// What came onto the screen, in order.
  std::vector<std::string> arrivals;

 private:
  enum class Kind { Offer, Window, Greeting, Prompt, Celebration, Guide };
  struct Sight {
    std::string name;
    Kind kind;
  };

  void Look() {
    if (!GameController::Instance()) return;
    const std::vector<Sight> now = WhatIsUp();
    for (const Sight& sight : now) {
      if (std::ranges::find(_up, sight.name) != _up.end()) continue;
      arrivals.push_back(sight.name);
      for (const Sight& other : now) {
        if (other.name != sight.name && MustWaitFor(sight.kind, other.kind)) {
          clashes.push_back(sight.name + " over " + other.name);
        }
      }
    }
    _up.clear();
    for (const Sight& sight : now) _up.push_back(sight.name);
  }

  /// A window or a celebration follows the player's tap, and cannot wait.
  static bool MustWaitFor(Kind arriving, Kind up) {
    switch (arriving) {
      case Kind::Offer: return up != Kind::Offer;
      case Kind::Greeting:
      case Kind::Prompt: return true;
      case Kind::Guide: return up == Kind::Greeting || up == Kind::Prompt;
      case Kind::Window:
      case Kind::Celebration: return false;
    }
    return false;
  }

  static std::vector<Sight> WhatIsUp() {
    std::vector<Sight> up;
    const auto note = [&](bool isUp, const char* name, Kind kind) {
      if (isUp) up.push_back({name, kind});
    };
    const auto noteOffer = [&](const BasePopupManager& offer, const char* name, const char* window) {
      note(offer.IsDisplayed(), name, Kind::Offer);
      note(offer.IsFullDisplayed(), window, Kind::Window);
    };
    noteOffer(The<x2PopupManager>(), "QuickBuses", "QuickBusesWindow");
    noteOffer(The<GatesPopupManager>(), "Gates", "GatesWindow");
    noteOffer(The<BigBusPopupManager>(), "BigBus", "BigBusWindow");
    noteOffer(The<VIPPopupManager>(), "Vip", "VipWindow");
    note(The<x2MoneyPopupManager>().IsFullDisplayed(), "DoubleMoneyWindow", Kind::Window);
    note(The<WelcomeBackManager>().IsDisplayed(), "WelcomeBack", Kind::Greeting);
    note(The<DailyRewardManager>().IsDisplayed(), "DailyReward", Kind::Greeting);
    // Its iris opens on the park once the view has gone.
    const bool isReopening = Scenes().FindObject("Afterglow")->Find("Iris")->IsActiveInHierarchy();
    note(Game().UiController().IsCelebrating() || isReopening, "Celebration", Kind::Celebration);
    note(Playtest::FindTarget("RatingRemind").has_value(), "Rating", Kind::Prompt);
    note(Scenes().FindObject("Guide")->IsActiveInHierarchy(), "Guide", Kind::Guide);
    return up;
  }

  std::vector<std::string> _up;
};

class OneAtATime : public Testing::OffersTest {
 protected:
  /// Taps what the tutorial points at, and reads for a few seconds after each tap.
  void FollowTheTutorial() {
    player.WaitFor("Park", 120);
    const auto isOver = [] { return !OnboardingManager::Instance()->IsInTuto(); };
    for (int taps = 0; !isOver(); ++taps) {
      ASSERT_LT(taps, 40);
      ASSERT_TRUE(RunUntil([&] { return isOver() || Playtest::FindTargets().size() == 1; }));
      if (isOver()) break;
      player.Tap(Playtest::FindTargets().front().point);
      RunSeconds(4);
    }
  }
  /// Runs until one of the timed offers is up.
  void WaitForAnOffer() {
    ASSERT_TRUE(
        RunUntil([] { return The<GatesPopupManager>().IsDisplayed() || The<BigBusPopupManager>().IsDisplayed(); }, 60));
  }
  static bool IsAnOfferUp() {
    return The<x2PopupManager>().IsDisplayed() || The<GatesPopupManager>().IsDisplayed() ||
           The<BigBusPopupManager>().IsDisplayed() || The<VIPPopupManager>().IsDisplayed();
  }
  /// Plays on a park with three animals until the fourth has been bought and its celebration is up, after which the
  /// park asks for a store rating.
  void BuyTheFourthAnimal() {
    for (const char* animal : {"Animal1", "Animal2"}) SaveLevel(animal, 0);
    Start();
    Game().CurrencyController().Gain(Game().EnclosController().GetIdleFeatureByIndex(3).GetNextLevelPrice());
    player.WaitAndTap("OpenAnimals");
    player.WaitAndTap("UnlockAnimal3");
    player.WaitFor("CloseCelebration");
  }
  /// Plays on a park with five animals until the sixth has been bought and its celebration is up, after which come
  /// the ascend tutorial and the rating prompt.
  void BuyTheSixthAnimal() {
    for (const char* animal : {"Animal1", "Animal2", "Animal3", "Animal4"}) SaveLevel(animal, 0);
    Start();
    Game().CurrencyController().Gain(Game().EnclosController().GetIdleFeatureByIndex(5).GetNextLevelPrice());
    player.WaitAndTap("OpenAnimals");
    Game().EnclosController().UpgradeEnclos(5);  // as its buy button, which is scrolled out of sight
  }
  /// Asks for the rating, from a dialog that shows or never does.
  void AskForARating(Sdk::StandInRatingDialog::Behaviour dialog = Sdk::StandInRatingDialog::Behaviour::Ask) {
    Slot<Sdk::StandInRatingDialog>().behaviour = dialog;
    BuyTheFourthAnimal();
    player.Tap("CloseCelebration");
    ASSERT_TRUE(RunUntil([] { return !Slot<Sdk::StandInRatingDialog>().requests.empty(); }, 30));
  }
  void AskForARatingInVain() { AskForARating(Sdk::StandInRatingDialog::Behaviour::StaySilent); }

  ScreenWatch watch;
};

TEST_F(OneAtATime, TheFirstDailyRewardHasTheScreenToItself) {
  Preferences::Instance().SetInt(OnboardingManager::kStepKey, 0);
  SaveLevel("lane-0", IdleFeature::kNoLevel);
  SkipDailyReward(-5 * kDay);
  Launch();
  FollowTheTutorial();
  ASSERT_TRUE(RunUntil([] { return Game().DailyRewardManager().IsDisplayed(); }, 1));

  CrowdController::Instance()->OfferOpenGates();  // as a visitor who finds the lane full
  RunSeconds(20);
  EXPECT_THAT(watch.clashes, IsEmpty());
  EXPECT_THAT(watch.arrivals, Contains("DailyReward"));
}

TEST_F(OneAtATime, GreetingsWaitForAnOfferToLeave) {
  Start();
  WaitForAnOffer();
  StayAway(Absence::InBackground, kDay + kHour);
  EXPECT_FALSE(CanTap("ClaimWelcomeBack"));

  player.WaitAndTap("ClaimWelcomeBack");
  player.WaitAndTap("ClaimDailyReward");
  EXPECT_THAT(watch.clashes, IsEmpty());
}

TEST_F(OneAtATime, TheRatingPromptWaitsForTheNewEnclosureCelebration) {
  BuyTheFourthAnimal();
  EXPECT_FALSE(CanTap("RatingRemind"));

  player.Tap("CloseCelebration");
  player.WaitAndTap("RatingRemind");
  EXPECT_THAT(watch.clashes, IsEmpty());
  EXPECT_THAT(watch.arrivals, ElementsAre("Celebration", "Rating"));
}

TEST_F(OneAtATime, TheRatingPromptAndTheOffersWaitForTheAscendTutorialOfTheSixthAnimal) {
  BuyTheSixthAnimal();
  player.WaitAndTap("CloseCelebration");
  player.WaitFor("TutorialNext");
  RunSeconds(150);  // however long the player takes to read her

  for (const char* step : {"TutorialNext", "TutorialSpotlight", "TutorialNext", "CloseAscend"}) player.WaitAndTap(step);
  player.WaitFor("RatingRemind");
  EXPECT_THAT(watch.arrivals, ElementsAre("Celebration", "Guide", "Guide", "Rating"));

  player.Tap("RatingRemind");
  EXPECT_TRUE(RunUntil(IsAnOfferUp, 5)) << "the offers that waited come as the screen frees";
  EXPECT_THAT(watch.clashes, IsEmpty());
}

TEST_F(OneAtATime, TheAscendTutorialWaitsForTheRatingPromptsAnswerOnceTheAscendIsAffordable) {
  BuyTheSixthAnimal();
  player.WaitAndTap("CloseCelebration");
  for (const char* step : {"TutorialNext", "TutorialSpotlight", "TutorialNext", "CloseAscend"}) player.WaitAndTap(step);
  player.WaitFor("RatingRemind");
  Game().CurrencyController().Gain(AscendController::Instance()->GetCostByAscend(1));
  RunSeconds(5);
  EXPECT_THAT(watch.arrivals, ElementsAre("Celebration", "Guide", "Guide", "Rating"));

  player.Tap("RatingRemind");
  player.WaitFor("TutorialNext", 5);
  EXPECT_THAT(watch.clashes, IsEmpty());
}

TEST_F(OneAtATime, NoOfferComesBetweenTheSixthAnimalsCelebrationAndTheAscendTutorial) {
  BuyTheSixthAnimal();
  StayAway(Absence::InBackground, 5);  // which ends the hold of the prompt's claim on the offers
  player.WaitAndTap("CloseCelebration");
  // Visitors who find no room keep asking for open gates, also as the guide is about to come.
  ASSERT_TRUE(RunUntil([] {
    CrowdController::Instance()->OfferOpenGates();
    return Scenes().FindObject("Guide")->IsActiveInHierarchy();
  }));
  RunSeconds(5);
  EXPECT_THAT(watch.arrivals, ElementsAre("Celebration", "Guide"));
}

TEST_F(OneAtATime, AnUnansweredRatingPromptHoldsTheOffersAndTheGreetingsBackForAsLongAsItIsUp) {
  AskForARating();
  RunSeconds(2 * ScreenTurns::kClaimSeconds);
  StayAway(Absence::InBackground, kDay + kHour);
  RunSeconds(2 * ScreenTurns::kClaimSeconds);
  EXPECT_THAT(watch.arrivals, ElementsAre("Celebration", "Rating"));

  player.Tap("RatingRemind");
  player.WaitAndTap("ClaimWelcomeBack");
  player.WaitAndTap("ClaimDailyReward");
  EXPECT_TRUE(RunUntil(IsAnOfferUp, 5)) << "the offers that waited come as the screen frees";
  EXPECT_THAT(watch.clashes, IsEmpty());
}

TEST_F(OneAtATime, ARatingDialogThatNeverShowsHoldsTheOffersBackForAMinute) {
  AskForARatingInVain();
  const double askedAt = Time::Game();
  ASSERT_TRUE(RunUntil(IsAnOfferUp, 2 * ScreenTurns::kClaimSeconds));
  EXPECT_NEAR(Time::Game() - askedAt, ScreenTurns::kClaimSeconds, 1);
  EXPECT_THAT(watch.clashes, IsEmpty());
}

TEST_F(OneAtATime, ATripToTheBackgroundEndsTheClaimOfARatingDialogThatNeverAnswers) {
  AskForARatingInVain();
  StayAway(Absence::InBackground, kDay + kHour);
  player.WaitAndTap("ClaimWelcomeBack", 20);
  player.WaitAndTap("ClaimDailyReward", 20);
  EXPECT_THAT(watch.clashes, IsEmpty());
}

TEST_F(OneAtATime, AGreetingThatWaitsForAPanelHoldsTheOffersBackForAMinuteAndStillComes) {
  SaveLevel("capacity", 1000);  // buses bring more than the lane takes, and who finds no room asks for open gates
  Start();
  player.WaitAndTap("OpenAnimals");
  StayAway(Absence::InBackground, kDay + kHour);
  ASSERT_TRUE(CanTap("CloseAnimals"));
  const double backAt = Time::Game();
  ASSERT_TRUE(RunUntil(IsAnOfferUp, 2 * ScreenTurns::kClaimSeconds));
  EXPECT_NEAR(Time::Game() - backAt, ScreenTurns::kClaimSeconds, 1);

  player.Tap("CloseAnimals");
  player.WaitAndTap("ClaimWelcomeBack");
  player.WaitAndTap("ClaimDailyReward");
  EXPECT_THAT(watch.clashes, IsEmpty());
}

TEST_F(OneAtATime, ADailyRewardThatIsNoLongerDueOnAReturnHoldsNothingBack) {
  Start();
  player.WaitAndTap("OpenAnimals");
  StayAway(Absence::InBackground, kDay);  // the greetings wait for the panel to close
  platform.SetWallClock(platform.WallClock() - std::chrono::days(1));
  StayAway(Absence::InBackground, 60);  // on the day of the last reward again, and the welcome back is paid
  player.Tap("CloseAnimals");

  const double closedAt = Time::Game();
  ASSERT_TRUE(RunUntil(IsAnOfferUp, 2 * ScreenTurns::kClaimSeconds));
  EXPECT_LT(Time::Game() - closedAt, ScreenTurns::kClaimSeconds / 2) << "a claim left behind holds them a minute";
  EXPECT_THAT(watch.arrivals, Not(Contains("DailyReward")));
  EXPECT_THAT(watch.clashes, IsEmpty());
}

}  // namespace
}  // namespace Vantoly
