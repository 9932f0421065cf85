#include "game/tutorial/onboarding_manager.h"

#include <map>
#include <set>

#include "engine/platform/display.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/visuals/label.h"
#include "engine/ui/visuals/ui_image.h"
#include "game/economy/static_strings.h"
#include "game/saves/local_store.h"
#include "storage/data_cache_local.h"
#include "support/game/hud_test.h"

namespace Vantoly {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Tutorial : public Testing::HudTest {
 protected:
  static void SaveFreshInstall() {
    LocalStore().DeleteKey(OnboardingManager::kStepKey);
    SaveLevel("lane-0", IdleFeature::kNoLevel);
  }
  static int StoredStep() { return LocalStore().GetInt(OnboardingManager::kStepKey, -1); }
  static bool IsRunning() { return OnboardingManager::Instance()->IsInTuto(); }

  /// Taps the one thing that the tutorial leaves tappable, again and again, until `done`.
  void FollowUntil(const std::function<bool()>& done, const std::function<void()>& beforeEachTap = {}) {
    for (int taps = 0; RunUntil([&] { return done() || !Tappable().empty(); }) && !done(); ++taps) {
      ASSERT_LT(taps, 40);
      if (beforeEachTap) beforeEachTap();
      const std::vector<std::string> offered = Tappable();
      ASSERT_EQ(offered.size(), 1) << testing::PrintToString(offered) << " after step " << StoredStep();
      Tap(TapPointOf(offered.front()));
    }
    ASSERT_TRUE(done()) << "stuck after step " << StoredStep();
  }
  void FollowToTheEnd() {
    FollowUntil([] { return !IsRunning(); });
    EXPECT_FALSE(Ui().IsInUI());
    EXPECT_TRUE(Game().IsInGame());
    EXPECT_GE(Feature(StaticStrings::CategoryAnimals, 0).CurrentLevelIndex(), 10);
    EXPECT_FALSE(Feature(StaticStrings::CategoryAnimals, 1).IsLocked());
    EXPECT_GE(Feature(StaticStrings::CategoryBuses, 0).CurrentLevelIndex(), 1);
    EXPECT_FALSE(Feature(StaticStrings::CategoryLanes, 0).IsLocked());
  }

  /// The pixels that the hand takes on the screen, and how many of them would otherwise show a letter.
  struct HandPixels {
    int shown = 0;
    int overText = 0;
  };
  /// Photographs the screen with and without the hand, and without the texts too.
  static HandPixels MeasureHand() {
    std::vector<Label*> labels;
    for (const ShownGraphic& shown : Slot<UiSystem>().Collect(UiSystem::Purpose::Drawing)) {
      if (auto* label = dynamic_cast<Label*>(shown.graphic)) labels.push_back(label);
    }
    UiImage& hand = *Shown("Hand").GetInChildren<UiImage>();  // hidden thus, it goes on tapping where it was
    const Image withHand = GetDisplay().Screenshot();
    hand.SetEnabled(false);
    const Image withoutHand = GetDisplay().Screenshot();
    for (Label* label : labels) label->SetEnabled(false);
    const Image withoutText = GetDisplay().Screenshot();
    for (Label* label : labels) label->SetEnabled(true);
    hand.SetEnabled(true);

    HandPixels pixels;
    for (size_t i = 0; i < withHand.Pixels().size(); ++i) {
      if (withHand.Pixels()[i] == withoutHand.Pixels()[i]) continue;
      ++pixels.shown;
      pixels.overText += withoutHand.Pixels()[i] != withoutText.Pixels()[i];
    }
    return pixels;
  }
};

class TutorialQuit : public Tutorial, public testing::WithParamInterface<int> {};

TEST_P(TutorialQuit, ResumesAndReachesTheEnd) {
  SaveFreshInstall();
  OpenPark();
  FollowUntil([] { return StoredStep() >= GetParam(); });
  ReopenPark();
  EXPECT_EQ(IsRunning(), GetParam() < 13);
  FollowToTheEnd();
}

INSTANTIATE_TEST_SUITE_P(AfterStep, TutorialQuit, testing::Range(0, 16), testing::PrintToStringParamName());

TEST_F(Tutorial, QuittingBetweenAPurchaseAndItsStepDoesNotAskForItAgain) {
  SaveFreshInstall();
  OpenPark();
  const std::tuple<const char*, int> purchases[] = {
      {StaticStrings::CategoryAnimals, 10}, {StaticStrings::CategoryBuses, 1}, {StaticStrings::CategoryLanes, 0}};
  for (const auto& [category, level] : purchases) {
    FollowUntil([&] { return Feature(category, 0).CurrentLevelIndex() >= level; });
    ReopenPark();
  }
  FollowToTheEnd();
}

TEST_F(Tutorial, GoesOnWhenTheSaveHasSeenItsCelebrationsAlready) {
  SaveFreshInstall();
  SaveAscend(1);
  LocalStore().SetObject(StaticStrings::PallierSaves, std::vector<int>{3});
  OpenPark();
  FollowToTheEnd();
}

TEST_F(Tutorial, SkipsALaterChapterWhosePurchaseTheSaveAlreadyHolds) {
  // The last of these opens the first lane too, as the gap before it is closed.
  const std::pair<const char*, int> purchases[] = {{"capacity", 3}, {"lane-0", 0}, {"Animal1", 0}, {"lane-2", 0}};
  for (const auto& [feature, level] : purchases) {
    SCOPED_TRACE(feature);
    LocalStore().DeleteDataCache();
    Relaunch();
    SaveLevel(feature, level);
    OpenPark();
    FollowToTheEnd();
  }
}

TEST_F(Tutorial, ItsHandHidesNoTextAndStaysOnTheScreenOnAnyPhone) {
  constexpr glm::ivec2 kSizes[] = {{360, 800}, {540, 960}, {1080, 1920}};
  const ScreenFacts screen = platform.screen;
  SaveFreshInstall();
  OpenPark();
  std::set<int> pointedAfter;
  std::map<int, std::vector<int>> shownAtWidth;
  FollowUntil([] { return !IsRunning(); },
              [&] {
                RunSeconds(0.6);  // the panel comes to rest
                if (!IsShown("Hand") || !pointedAfter.insert(StoredStep()).second) return;
                for (const glm::ivec2& size : kSizes) {
                  platform.screen = ScreenFacts::OfSize(size);
                  for (int moment = 0; moment < 4; ++moment) {  // through one whole tap
                    RunSeconds(0.2);
                    const HandPixels hand = MeasureHand();
                    EXPECT_EQ(hand.overText, 0) << "after step " << StoredStep() << " at " << size.x << "x" << size.y;
                    shownAtWidth[size.x].push_back(hand.shown);
                  }
                }
                platform.screen = screen;
                RunFrames();
              });
  EXPECT_EQ(pointedAfter.size(), 11);
  // A hand that is cut by the edge of the screen shows less of itself than the others.
  for (const auto& [width, shown] : shownAtWidth) {
    const int whole = std::ranges::max(shown);
    EXPECT_THAT(shown, testing::Each(testing::Ge(whole * 9 / 10))) << width;
  }
}

TEST_F(Tutorial, EachLevelOfTheFirstAnimalShowsTheDearerTicketWhileNoLaneIsOpen) {
  SaveFreshInstall();
  OpenPark();
  FollowUntil([] { return CanTap("UpgradeEnclosure"); });
  const IdleFeature& animal = Feature(StaticStrings::CategoryAnimals, 0);
  ASSERT_EQ(animal.CurrentLevelIndex(), 0);
  ASSERT_TRUE(Feature(StaticStrings::CategoryLanes, 0).IsLocked());

  double before = 0;
  for (int level = 0; level <= 10; ++level) {
    if (level > 0) TapWidget("UpgradeEnclosure");
    ASSERT_EQ(animal.CurrentLevelIndex(), level);
    // The only animal makes the whole ticket, which is what each visitor will pay.
    const std::string ticket = ShortString(Ticket());
    EXPECT_THAT(TextsOf("Income"), ElementsAre("This animal earns", ticket + "/ticket")) << level;
    EXPECT_THAT(TextsOf("Stage"), testing::IsSupersetOf({std::string("Your park"), ticket, std::string("/ticket")}))
        << level;
    EXPECT_GT(std::stod(TextsOf("Income").back()), before) << level;
    before = std::stod(TextsOf("Income").back());
  }
}

TEST_F(Tutorial, AStepAskedForDuringAWaitRunsAfterIt) {
  SaveFreshInstall();
  OpenPark();
  OnboardingManager::Instance()->NextStep();
  RunSeconds(1);
  EXPECT_EQ(StoredStep(), 1);
  EXPECT_THAT(Tappable(), ElementsAre("TutorialSpotlight"));
}

TEST_F(Tutorial, ExplainsTheAscendWhenTheParkIsFullWhenItIsAffordableAndAfterwards) {
  SaveAnimals(5);
  OpenPark();
  SetMoney(Feature(StaticStrings::CategoryAnimals, 5).GetNextLevelPrice());
  Ui().OpenEnclosInterface(5);
  TapWidget("UnlockEnclosure");
  for (const char* widget : {"CloseCelebration", "TutorialNext", "TutorialSpotlight", "TutorialNext", "CloseAscend"}) {
    TapWidget(widget);
  }
  EXPECT_EQ(StoredStep(), 32);

  ReopenPark();
  RunSeconds(1.5);
  SetMoney(Feature(StaticStrings::CategoryAscends, 1).GetLevelPrice(0));
  EXPECT_THAT(TextsOf("Guide"), Contains(HasSubstr("saved enough")));
  for (const char* widget : {"TutorialNext", "TutorialSpotlight", "TutorialNext", "AscendTo1", "TutorialNext"}) {
    TapWidget(widget);
  }
  EXPECT_EQ(StoredStep(), 36);
  EXPECT_FALSE(Ui().IsInUI());

  TapWidget("OpenAscend");
  EXPECT_EQ(StoredStep(), 36);
}

}  // namespace
}  // namespace Vantoly
