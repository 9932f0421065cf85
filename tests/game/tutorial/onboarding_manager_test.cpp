/*
 * Plays the tutorial as a player would, by tapping whatever it leaves tappable, and checks its
 * steps, pictures and words on the way. Progress lives in a stored step number, which the tests
 * read to know where they are and which a reopened park resumes from. FollowUntil is the engine
 * for most tests: it waits, runs an optional check, then taps. The visual checks compare
 * screenshots with parts of the interface switched off, so they judge pixels rather than layout
 * data. Screen sizes are changed only around a measurement and put back before the next tap.
 */
#include "game/tutorial/onboarding_manager.h"

#include <fmt/format.h>

#include <map>
#include <regex>
#include <set>

#include "engine/platform/display.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/visuals/label.h"
#include "engine/ui/visuals/ui_image.h"
#include "engine/ui/widgets/button.h"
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
  // Call it before OpenPark. Besides the step it locks the first lane again, which the tutorial
  // has the player open.
  static void SaveFreshInstall() {
    LocalStore().DeleteKey(OnboardingManager::kStepKey);
    SaveLevel("lane-0", IdleFeature::kNoLevel);
  }
  // Gives -1 as long as no step has been stored.
  static int StoredStep() { return LocalStore().GetInt(OnboardingManager::kStepKey, -1); }
  static bool IsRunning() { return OnboardingManager::Instance()->IsInTuto(); }

  /// Taps the one thing that the tutorial leaves tappable, again and again, until `done`.
  void FollowUntil(const std::function<bool()>& done, const std::function<void()>& beforeEachTap = {}) {
    // The wait ends when the goal is met or something can be tapped. The second test of `done`
    // keeps a goal reached during the wait from costing one more tap.
    for (int taps = 0; RunUntil([&] { return done() || !Tappable().empty(); }) && !done(); ++taps) {
      // Ends a tutorial that goes round in circles, where each tap works but the goal never comes.
      ASSERT_LT(taps, 40);
      if (beforeEachTap) beforeEachTap();
      // Read after the callback, which may let time pass or change the screen, so that the tap
      // goes to what is offered now.
      const std::vector<std::string> offered = Tappable();
      ASSERT_EQ(offered.size(), 1) << testing::PrintToString(offered) << " after step " << StoredStep();
      Tap(TapPointOf(offered.front()));
    }
    ASSERT_TRUE(done()) << "stuck after step " << StoredStep();
  }
  void FollowToTheEnd() {
    // Returns at once when the tutorial is already over, so this also serves saves that have
    // finished it.
    FollowUntil([] { return !IsRunning(); });
    EXPECT_FALSE(Ui().IsInUI());
    EXPECT_TRUE(Game().IsInGame());
    // These are the purchases that the tutorial teaches: ten upgrades of the first animal, the
    // second animal, a bus upgrade and the first lane. At least, because a save may start with
    // more.
    EXPECT_GE(Feature(StaticStrings::CategoryAnimals, 0).CurrentLevelIndex(), 10);
    EXPECT_FALSE(Feature(StaticStrings::CategoryAnimals, 1).IsLocked());
    EXPECT_GE(Feature(StaticStrings::CategoryBuses, 0).CurrentLevelIndex(), 1);
    EXPECT_FALSE(Feature(StaticStrings::CategoryLanes, 0).IsLocked());
  }

  /// Which pixels a cover takes on the screen, and which of them would otherwise show a letter.
  struct Coverage {
    int width = 0;
    // One entry per pixel, row by row from the top left, in the same order as `overText`. The
    // height follows from the length divided by the width.
    std::vector<bool> shown;
    std::vector<bool> overText;

    /// The screen point, from the bottom left, at the middle of pixel `i`.
    [[nodiscard]] Vec2 PointOf(size_t i) const {
      // Images count rows from the top and screen points from the bottom, so the row is turned
      // round. With width 4 and 8 pixels, pixel 5 is the second one in the lower row and gives
      // (1.5, 0.5).
      const auto height = static_cast<int>(shown.size()) / width;
      return {static_cast<float>(i % width) + 0.5f,
              static_cast<float>(height - 1 - static_cast<int>(i) / width) + 0.5f};
    }
  };
  /// Photographs the screen with and without the cover, and without the texts too.
  static Coverage Cover(const std::vector<Graphic*>& cover) {
    // Gathered while everything is still on, so the labels that belong to the cover are among
    // them.
    std::vector<Label*> labels;
    for (const ShownGraphic& shown : Slot<UiSystem>().Collect(UiSystem::Purpose::Drawing)) {
      if (auto* label = dynamic_cast<Label*>(shown.graphic)) labels.push_back(label);
    }
    const auto show = [](const auto& graphics, bool isShown) {
      for (Graphic* graphic : graphics) graphic->SetEnabled(isShown);
    };
    // No frame is run between the three pictures, so they differ only by what is switched off
    // here, not by movement.
    const Image with = GetDisplay().Screenshot();
    show(cover, false);
    const Image without = GetDisplay().Screenshot();
    // The cover stays hidden for this one too, so that comparing it with the second picture shows
    // where letters lie beneath.
    show(labels, false);
    const Image withoutText = GetDisplay().Screenshot();
    show(labels, true);
    show(cover, true);

    Coverage coverage{.width = with.Width()};
    for (size_t i = 0; i < with.Pixels().size(); ++i) {
      // A pixel counts as covered only if the cover changes its colour, so transparent parts of a
      // picture do not count.
      coverage.shown.push_back(with.Pixels()[i] != without.Pixels()[i]);
      // Needs both: the cover changes the pixel, and a letter would show there without it. Letters
      // beside the cover and cover over plain background give false.
      coverage.overText.push_back(coverage.shown.back() && without.Pixels()[i] != withoutText.Pixels()[i]);
    }
    return coverage;
  }
  static int Count(const std::vector<bool>& pixels) { return static_cast<int>(std::ranges::count(pixels, true)); }

  /// Hidden thus, the hand goes on tapping where it was.
  static Coverage CoverOfHand() { return Cover({Shown("Hand").GetInChildren<UiImage>()}); }

  /// Wherever she stands, the guide leaves what she explains in sight, and her picture hides no words.
  static void ExpectGuideClearOf(const std::function<bool(Vec2)>& isExplained, const std::string& where) {
    SceneObject& guide = Shown("Guide");
    // Only her picture is tested against texts. Her bubble holds words of its own and is judged
    // just by what it explains.
    const Coverage keeper = Cover({Shown("Keeper").Get<UiImage>()});
    EXPECT_EQ(Count(keeper.overText), 0) << where;

    const Coverage whole = Cover(guide.GetAllInChildren<Graphic>());
    int overExplained = 0;
    // Adds 1 for each pixel that she covers and that lies within what she is explaining.
    for (size_t i = 0; i < whole.shown.size(); ++i) overExplained += whole.shown[i] && isExplained(whole.PointOf(i));
    EXPECT_EQ(overExplained, 0) << where;
    // Without this, a guide that is not drawn at all would pass the checks above.
    EXPECT_GT(Count(whole.shown), 0) << where;
  }
  /// The spotlight's round window within its rim, or nothing when it is off.
  static std::function<bool(Vec2)> Lit() {
    const SceneObject* spotlight = FindShown("Spotlight");
    // With the spotlight off no point is explained, so only the check on hidden words remains.
    if (!spotlight) return [](Vec2) { return false; };
    const Rect bounds = spotlight->Find("Rim")->Get<UiRect>()->ScreenBounds();
    // Half the rim's width is the radius: a rim 100 wide lights the points less than 50 from its
    // centre. The bounds are copied, so ask again after the screen changes.
    return [bounds](Vec2 point) { return glm::distance(point, bounds.Center()) < bounds.Size().x / 2; };
  }
  static std::function<bool(Vec2)> Within(std::string_view name) {
    // Copied at the time of the call, like the spotlight's bounds, and therefore valid only for
    // the present screen size.
    const Rect bounds = Shown(name).Get<UiRect>()->ScreenBounds();
    return [bounds](Vec2 point) { return bounds.Contains(point); };
  }

  /// Before each tap, checks that where she asks for a tap on a button by what it says, a tap there works.
  void TapWidgetsAsSheAsks(std::initializer_list<const char*> widgets) {
    for (const char* widget : widgets) {
      (void)RunUntil([&] { return CanTap(widget); });
      // Comes after the wait and before the tap, while the words still belong to the step that the
      // tap will finish.
      ExpectHerWordsToMatchTheButtons();
      TapWidget(widget);
    }
  }
  static void ExpectHerWordsToMatchTheButtons() {
    if (!IsShown("Guide")) return;
    // Takes out the markup, so that "tap <b>NEXT</b>" is read as "tap NEXT".
    const std::string words = std::regex_replace(TextOf("TutorialText"), std::regex("<[^>]*>"), "");
    // Catches the single word after each "tap", in upper or lower case. From "Tap Next to go on"
    // it takes "Next".
    const std::regex askedFor(R"(\btap (\w+))", std::regex::icase);
    for (std::sregex_iterator tap(words.begin(), words.end(), askedFor), end; tap != end; ++tap) {
      const std::vector<std::string> buttons = ButtonsThatSay((*tap)[1]);
      if (buttons.empty()) continue;  // she speaks of what the spotlight shows
      // Several buttons may carry the same word, and one that can be tapped is enough.
      EXPECT_TRUE(std::ranges::any_of(buttons, &Tutorial::CanTap))
          << "\"" << words << "\" while only " << testing::PrintToString(Tappable()) << " can be tapped";
    }
  }
  /// The buttons on the screen that say `label`, whether or not a tap would reach them.
  static std::vector<std::string> ButtonsThatSay(const std::string& label) {
    const auto lower = [](std::string text) {
      // Through unsigned char, because tolower is undefined for the negative values that a plain
      // char can hold.
      std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
      return text;
    };
    // The whole label has to match, whatever its case: "next" finds NEXT but not NEXT PARK.
    const auto says = [&](const Label* text) { return lower(text->Text()) == lower(label); };
    std::vector<std::string> names;
    for (const Button* button : Scenes().FindAll<Button>()) {
      if (std::ranges::any_of(button->Object().GetAllInChildren<Label>(), says)) {
        names.push_back(button->Object().Name());
      }
    }
    return names;
  }

  /// Measures at each of these sizes of screen and at those given, and comes back to the first.
  void AtEverySize(const std::function<void(const std::string&)>& measure, std::vector<glm::ivec2> sizes = {}) {
    // The extra sizes come after the four fixed ones, which range from a narrow phone to a screen
    // wider than it is high.
    sizes.insert(sizes.begin(), {{360, 800}, {540, 960}, {1080, 1920}, {1400, 500}});
    const ScreenFacts screen = platform.screen;
    for (const glm::ivec2& size : sizes) {
      platform.screen = ScreenFacts::OfSize(size);
      RunSeconds(0.5);  // the spotlight settles on the new view
      measure(fmt::format("{}x{} after step {}", size.x, size.y, StoredStep()));
    }
    // Put back before returning, with some frames for the layout to follow, because callers look
    // for tap points next.
    platform.screen = screen;
    RunFrames();
  }
};

// The parameter is the stored step at which the player quits.
class TutorialQuit : public Tutorial, public testing::WithParamInterface<int> {};

TEST_P(TutorialQuit, ResumesAndReachesTheEnd) {
  SaveFreshInstall();
  OpenPark();
  FollowUntil([] { return StoredStep() >= GetParam(); });
  ReopenPark();
  // Steps up to 12 resume the tutorial. From 13 on the park opens without it, and the last line
  // then checks only the end state.
  EXPECT_EQ(IsRunning(), GetParam() < 13);
  FollowToTheEnd();
}

// Runs steps 0 to 15, which takes in both sides of the boundary at 13.
INSTANTIATE_TEST_SUITE_P(AfterStep, TutorialQuit, testing::Range(0, 16), testing::PrintToStringParamName());

TEST_F(Tutorial, QuittingBetweenAPurchaseAndItsStepDoesNotAskForItAgain) {
  SaveFreshInstall();
  OpenPark();
  // Each category comes with the level index at which its purchase is done: level 10 for the
  // animal, 1 for the bus, and 0 for the lane, which is merely unlocked.
  const std::tuple<const char*, int> purchases[] = {
      {StaticStrings::CategoryAnimals, 10}, {StaticStrings::CategoryBuses, 1}, {StaticStrings::CategoryLanes, 0}};
  for (const auto& [category, level] : purchases) {
    // Stops as soon as the level is reached, which may be before the step that goes with it has
    // been stored.
    FollowUntil([&] { return Feature(category, 0).CurrentLevelIndex() >= level; });
    ReopenPark();
  }
  FollowToTheEnd();
}

TEST_F(Tutorial, GoesOnWhenTheSaveHasSeenItsCelebrationsAlready) {
  SaveFreshInstall();
  SaveAscend(1);
  // The first animal's tier is stored as 3, so a celebration for an earlier tier will not come. A
  // step that waited for one would hang in FollowUntil.
  LocalStore().SetObject(StaticStrings::PallierSaves, std::vector<int>{3});
  OpenPark();
  FollowToTheEnd();
}

TEST_F(Tutorial, SkipsALaterChapterWhosePurchaseTheSaveAlreadyHolds) {
  // The last of these opens the first lane too, as the gap before it is closed.
  const std::pair<const char*, int> purchases[] = {{"capacity", 3}, {"lane-0", 0}, {"Animal1", 0}, {"lane-2", 0}};
  // Each save holds one purchase ahead of its chapter and is played from the start to the end.
  for (const auto& [feature, level] : purchases) {
    SCOPED_TRACE(feature);
    // Cleared before the relaunch, so that no purchase from the previous round reaches the next
    // one.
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
  // Kept apart by width because the hand takes a different number of pixels on each screen.
  std::map<int, std::vector<int>> shownAtWidth;
  FollowUntil([] { return !IsRunning(); },
              [&] {
                RunSeconds(0.6);  // the panel comes to rest
                // The callback runs before every tap, but the insert succeeds only the first time
                // for a step, so each step is measured once.
                if (!IsShown("Hand") || !pointedAfter.insert(StoredStep()).second) return;
                for (const glm::ivec2& size : kSizes) {
                  platform.screen = ScreenFacts::OfSize(size);
                  // Four samples 0.2 seconds apart, since the hand moves and might cover a letter
                  // at only one moment.
                  for (int moment = 0; moment < 4; ++moment) {  // through one whole tap
                    RunSeconds(0.2);
                    const Coverage hand = CoverOfHand();
                    EXPECT_EQ(Count(hand.overText), 0)
                        << "after step " << StoredStep() << " at " << size.x << "x" << size.y;
                    shownAtWidth[size.x].push_back(Count(hand.shown));
                  }
                }
                // The real size has to be back before FollowUntil looks for its tap point.
                platform.screen = screen;
                RunFrames();
              });
  // Pins how many steps show the hand, so that the loop above cannot pass by measuring nothing.
  EXPECT_EQ(pointedAfter.size(), 11);
  // A hand that is cut by the edge of the screen shows less of itself than the others.
  for (const auto& [width, shown] : shownAtWidth) {
    // The largest count at a width is taken as the whole hand. If that is 1000 pixels, a sample
    // below 900 counts as cut.
    const int whole = std::ranges::max(shown);
    EXPECT_THAT(shown, testing::Each(testing::Ge(whole * 9 / 10))) << width;
  }
}

TEST_F(Tutorial, EachLevelOfTheFirstAnimalShowsTheDearerTicketWhileNoLaneIsOpen) {
  SaveFreshInstall();
  OpenPark();
  // Stops with the upgrade button ready but not yet tapped, so the animal is still at its first
  // level.
  FollowUntil([] { return CanTap("UpgradeEnclosure"); });
  const IdleFeature& animal = Feature(StaticStrings::CategoryAnimals, 0);
  ASSERT_EQ(animal.CurrentLevelIndex(), 0);
  ASSERT_TRUE(Feature(StaticStrings::CategoryLanes, 0).IsLocked());

  double before = 0;
  for (int level = 0; level <= 10; ++level) {
    // Level 0 is already owned and is only read; the ten taps that follow lead to level 10.
    if (level > 0) TapWidget("UpgradeEnclosure");
    ASSERT_EQ(animal.CurrentLevelIndex(), level);
    // The only animal makes the whole ticket, which is what each visitor will pay.
    const std::string ticket = ShortString(Ticket());
    EXPECT_THAT(TextsOf("Income"), ElementsAre("This animal earns", ticket + "/ticket")) << level;
    EXPECT_THAT(TextsOf("Stage"), testing::IsSupersetOf({std::string("Your park"), ticket, std::string("/ticket")}))
        << level;
    // The conversion reads the leading number and stops at the rest, so "12/ticket" gives 12. Each
    // level has to show more than the one before.
    EXPECT_GT(std::stod(TextsOf("Income").back()), before) << level;
    before = std::stod(TextsOf("Income").back());
  }
}

TEST_F(Tutorial, ItsGuideHidesNothingSheExplainsAtAnySize) {
  SaveFreshInstall();
  OpenPark();
  std::set<int> shownAfter;
  FollowUntil([] { return !IsRunning(); },
              [&] {
                RunSeconds(0.6);  // she has come in
                if (!IsShown("Guide") || !shownAfter.insert(StoredStep()).second) return;
                // Lit() is asked anew at each size, because the spotlight moves with the layout.
                AtEverySize([](const std::string& where) { ExpectGuideClearOf(Lit(), where); });
              });
  // Six steps must have shown the guide, or the measurements above were skipped.
  EXPECT_EQ(shownAfter.size(), 6);

  SaveAnimals(6);
  ReopenPark();
  RunSeconds(1.5);
  // Pays for the ascend, whose chapter then leads to the card in the list of parks.
  SetMoney(Feature(StaticStrings::CategoryAscends, 1).GetLevelPrice(0));
  TapWidget("TutorialNext");
  TapWidget("TutorialSpotlight");
  ASSERT_TRUE(IsShown("Guide"));
  // On the shortest screen her bubble stands where the card would be.
  AtEverySize(
      [](const std::string& where) {
        ExpectGuideClearOf(Within("Town Zoo"), where);
        const Rect card = Shown("Town Zoo").Get<UiRect>()->ScreenBounds();
        const Rect list = Shown("Parks").Find("Viewport")->Get<UiRect>()->ScreenBounds();
        // The guide may stand clear of a card that is itself scrolled half out of view, so the
        // card must also fit in the visible part of the list.
        EXPECT_TRUE(card.min.y >= list.min.y && card.max.y <= list.max.y) << where << ": the card is cut";
      },
      {{360, 500}});
}

/// Whether most of the rectangle looks just as it does in the picture.
bool LooksAsIn(const Image& picture, const Rect& bounds) {
  // The picture must have the size of the present screen, as both are read at the same positions.
  const Image now = GetDisplay().Screenshot();
  int same = 0;
  int all = 0;
  for (int y = static_cast<int>(bounds.min.y); y < static_cast<int>(bounds.max.y); ++y) {
    for (int x = static_cast<int>(bounds.min.x); x < static_cast<int>(bounds.max.x); ++x, ++all) {
      // The rectangle counts from the bottom and the image from the top: at height 800, y = 0 is
      // row 799.
      const int row = now.Height() - 1 - y;
      same += now.At(x, row) == picture.At(x, row);
    }
  }
  // More than half must be equal, so 50 of 100 is not enough, and an empty rectangle never
  // matches.
  return same * 2 > all;
}

TEST_F(Tutorial, NeverShowsThePanelButtonsAsTheFreeParkDoes) {
  OpenPark();
  RunSeconds(1);
  const Rect buttons = Shown("PanelButtons").Get<UiRect>()->ScreenBounds();
  const Image freePark = GetDisplay().Screenshot();
  // Makes sure that the comparison can succeed at all. Otherwise the empty set at the end would
  // prove nothing.
  ASSERT_TRUE(LooksAsIn(freePark, buttons));

  SaveFreshInstall();
  ReopenPark();
  std::set<int> shownAfter;
  FollowUntil([&] {  // at every frame
    // Sits in the goal rather than in the callback before taps, so that a button flashing up for a
    // single frame is caught too.
    if (IsRunning() && LooksAsIn(freePark, buttons)) shownAfter.insert(StoredStep());
    return !IsRunning();
  });
  EXPECT_THAT(shownAfter, testing::IsEmpty());
}

TEST_F(Tutorial, AStepAskedForDuringAWaitRunsAfterIt) {
  SaveFreshInstall();
  OpenPark();
  // Asked for right after opening, while the tutorial is still waiting. The request must be
  // neither lost nor run twice, so one second later the stored step is 1.
  OnboardingManager::Instance()->NextStep();
  RunSeconds(1);
  EXPECT_EQ(StoredStep(), 1);
  EXPECT_THAT(Tappable(), ElementsAre("TutorialSpotlight"));
}

TEST_F(Tutorial, ExplainsTheAscendWhenTheParkIsFullWhenItIsAffordableAndAfterwards) {
  // Leaves enclosure 5 as the last one to buy, and buying it below is what makes the park full.
  SaveAnimals(5);
  OpenPark();
  SetMoney(Feature(StaticStrings::CategoryAnimals, 5).GetNextLevelPrice());
  Ui().OpenEnclosInterface(5);
  TapWidget("UnlockEnclosure");
  TapWidgetsAsSheAsks({"CloseCelebration", "TutorialNext", "TutorialSpotlight", "TutorialNext", "CloseAscend"});
  // The first chapter ends at this step, and the reopened park has to go on from it.
  EXPECT_EQ(StoredStep(), 32);

  ReopenPark();
  RunSeconds(1.5);
  // The second chapter starts with the money, so the balance is set only after the park has
  // reopened.
  SetMoney(Feature(StaticStrings::CategoryAscends, 1).GetLevelPrice(0));
  EXPECT_THAT(TextsOf("Guide"), Contains(HasSubstr("saved enough")));
  TapWidgetsAsSheAsks({"TutorialNext", "TutorialSpotlight", "TutorialNext", "AscendTo1", "TutorialNext"});
  EXPECT_EQ(StoredStep(), 36);
  EXPECT_FALSE(Ui().IsInUI());

  TapWidget("OpenAscend");
  // Opening the same panel again must not start the explanation over.
  EXPECT_EQ(StoredStep(), 36);
}

}  // namespace
}  // namespace Vantoly
