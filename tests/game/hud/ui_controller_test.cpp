/*
 * Drives the interface of the park the way a player does, by tapping widgets by name and reading
 * the texts, hints and pixels that result. Most tests open a park that stands still, so that the
 * money moves only by their own hand. They cover opening and closing panels, which offers can be
 * bought, the figures shown, and the celebrations. The later ones go frame by frame, over what is
 * drawn or over screenshots, to catch things that are visible for a moment only.
 */
#include "engine/platform/display.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/visuals/label.h"
#include "engine/ui/visuals/ui_image.h"
#include "game/buses/bus_controller.h"
#include "game/economy/static_strings.h"
#include "game/sound/sound_manager.h"
#include "support/engine/drawing.h"
#include "support/game/hud_test.h"

namespace Vantoly {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class Hud : public Testing::HudTest {
 protected:
  /// A park in which the money changes only when the test says so.
  void OpenStillPark() {
    OpenPark();
    Game().SetInGame(false);
    RunFrames(2);
  }
  static IdleFeature& Animal(int index) { return Feature(StaticStrings::CategoryAnimals, index); }
  // The hint has to stay the last child of its button, because it is found by position and not by
  // name.
  static bool HintsAt(std::string_view button) { return Named(button).Children().back()->IsActiveSelf(); }
  /// How many pixels of the animal on the stage of the enclosure panel lie under something else that the stage shows.
  static int CoveredPixelsOfTheAnimal() {
    SceneObject& stage = Shown("Stage");
    SceneObject& animal = *stage.Find("Animal");
    std::vector<SceneObject*> over;
    for (const char* name : {"Earnings", "Rare"}) {
      // Objects that are already hidden are left out, so that switching the list back on does not
      // reveal them.
      if (SceneObject* object = stage.Find(name); object->IsActiveInHierarchy()) over.push_back(object);
    }
    const auto showOver = [&](bool show) {
      for (SceneObject* object : over) object->SetActive(show);
    };
    // Three shots are taken: everything, without the objects on top, and without the animal too. A
    // pixel belongs to the animal if the last two differ, and it is covered if the first two
    // differ there as well.
    const Image all = GetDisplay().Screenshot();
    showOver(false);
    const Image bare = GetDisplay().Screenshot();
    animal.SetActive(false);
    const Image empty = GetDisplay().Screenshot();
    animal.SetActive(true);
    showOver(true);

    int animalPixels = 0;
    int covered = 0;
    for (size_t i = 0; i < all.Pixels().size(); ++i) {
      const bool isAnimal = bare.Pixels()[i] != empty.Pixels()[i];
      animalPixels += isAnimal;
      covered += isAnimal && all.Pixels()[i] != bare.Pixels()[i];
    }
    // Without this check an empty stage would pass, having nothing to cover.
    EXPECT_GT(animalPixels, 1000) << "no animal to be seen";
    return covered;
  }
};

TEST_F(Hud, EveryPanelHoldsUiModeUntilItIsClosed) {
  OpenStillPark();
  for (const std::string panel : {"Animals", "Buses", "Lanes", "Ascend", "Settings"}) {
    // For "Buses" these are "CloseBuses" and "BusesBackdrop". The panel is opened afresh for each.
    for (const std::string& wayOut : {"Close" + panel, panel + "Backdrop"}) {
      TapWidget("Open" + panel);
      EXPECT_TRUE(Ui().IsInUI()) << panel;
      EXPECT_FALSE(CanTap("OpenBuses")) << panel;
      TapWidget(wayOut);
      EXPECT_FALSE(Ui().IsInUI()) << wayOut;
      EXPECT_TRUE(CanTap("OpenSettings")) << wayOut;
    }
  }
}

TEST_F(Hud, APanelReopenedOnItsWayOutStaysOpen) {
  OpenStillPark();
  TapWidget("OpenBuses");
  // The panel is opened again right after this tap, with no run of frames between the two calls.
  // The second that follows gives a leftover closing step time to show itself.
  Tap(Named("CloseBuses").Position());
  Ui().OpenBusInterface();
  RunSeconds(1);
  EXPECT_TRUE(CanTap("CloseBuses"));
}

TEST_F(Hud, ButtonsAndHintsFollowTheMoneyToTheHundredth) {
  OpenStillPark();
  const struct {
    const char* panel;
    const char* button;
    const IdleFeature& feature;
  } offers[] = {{"OpenAnimals", "UnlockAnimal1", Animal(1)},
                {"OpenBuses", "UpgradeCapacity", Feature(StaticStrings::CategoryBuses, 0)},
                {"OpenLanes", "UnlockLane1", Feature(StaticStrings::CategoryLanes, 1)},
                {"OpenAscend", "AscendTo1", Feature(StaticStrings::CategoryAscends, 1)}};
  for (const auto& offer : offers) {
    SetMoney(offer.feature.GetNextLevelPrice() - 1);
    TapWidget(offer.panel);
    EXPECT_FALSE(CanTap(offer.button)) << offer.button;
    EXPECT_FALSE(HintsAt(offer.panel)) << offer.button;
    // The money changes while the panel is open, so button and hint have to follow without a
    // reopening. One unit less, as tested above, must leave both off.
    SetMoney(offer.feature.GetNextLevelPrice());
    EXPECT_TRUE(CanTap(offer.button)) << offer.button;
    EXPECT_TRUE(HintsAt(offer.panel)) << offer.button;
    Ui().HidePanels();
  }
}

TEST_F(Hud, OnlyTheNextAnimalAndTheNextParkAreForSale) {
  // With this much money a refusal can only come from the order of sale, not from the price.
  SaveMoney(Money::Pow(10, 40));
  OpenStillPark();
  TapWidget("OpenAscend");
  EXPECT_FALSE(CanTap("AscendTo2"));
  EXPECT_FALSE(IsShown("AscendTo0"));
  TapWidget("CloseAscend");

  TapWidget("OpenAnimals");
  EXPECT_FALSE(CanTap("UnlockAnimal2"));
  EXPECT_THAT(TextsOf("Animal2"), Contains("???"));
  // Animals 0 to 5 live in the first park; from 6 on a bigger one is asked for.
  EXPECT_THAT(TextsOf("Animal5"), Not(Contains(testing::HasSubstr("bigger park"))));
  EXPECT_THAT(TextsOf("Animal6"), Contains(testing::HasSubstr("bigger park")));

  // Paging goes from 0 on to 1, which is for sale, then back to 0 and round to 5, which is rare
  // and not yet its turn.
  TapWidget("ShowAnimal0");
  TapWidget("NextEnclosure");
  EXPECT_TRUE(CanTap("UnlockEnclosure"));
  TapWidget("PreviousEnclosure");
  TapWidget("PreviousEnclosure");
  EXPECT_TRUE(IsShown("Rare")) << "paging wraps round to the park's last animal";
  EXPECT_FALSE(CanTap("UnlockEnclosure"));
}

TEST_F(Hud, TheMilestonesCountTheTiers) {
  const std::vector<int>& tiers = IdleFeaturesLevelsPricesScriptable::Instance().palliers;
  // Each row is one tier further than the last. The first two tiers raise the left count and then
  // the right one, the third completes the left, and the remaining four go to the right.
  const std::pair<const char*, const char*> counts[] = {{"0 / 2", "0 / 5"}, {"1 / 2", "0 / 5"}, {"1 / 2", "1 / 5"},
                                                        {"2 / 2", "1 / 5"}, {"2 / 2", "2 / 5"}, {"2 / 2", "3 / 5"},
                                                        {"2 / 2", "4 / 5"}, {"2 / 2", "5 / 5"}};
  OpenStillPark();
  for (size_t tier = 0; tier < std::size(counts); ++tier) {
    // Tier 0 has no threshold of its own, and the condition keeps tier - 1 from wrapping round.
    // Tier 3, for example, starts at the level in tiers[2].
    Animal(0).SetCurrentLevelIndex(tier == 0 ? 0 : tiers[tier - 1]);
    Ui().OpenEnclosInterface(0);
    EXPECT_THAT(TextsOf("Milestones"), IsSupersetOf({counts[tier].first, counts[tier].second})) << tier;
  }
}

TEST_F(Hud, WhatIsSoldOutShowsMaxAndNoButton) {
  SaveFullPark(4);
  // Ample money means that a missing hint stands for sold out, not for too dear.
  SaveMoney(Money::Pow(10, 40));
  OpenStillPark();
  for (const char* panel : {"OpenAnimals", "OpenBuses", "OpenLanes", "OpenAscend"})
    EXPECT_FALSE(HintsAt(panel)) << panel;

  Ui().OpenEnclosInterface(21);
  RunSeconds(0.5);
  EXPECT_THAT(TextsOf("EnclosurePanel"), Contains("MAX"));
  EXPECT_FALSE(IsShown("UpgradeEnclosure"));
  Ui().OpenEntryInterface();
  RunSeconds(0.5);
  // Nothing but the two ways out can be tapped, so no lane offers a purchase any more.
  EXPECT_THAT(Tappable(), ElementsAre("CloseLanes", "LanesBackdrop"));
}

TEST_F(Hud, TheEarningsFollowABusPurchaseAtOnce) {
  // Lanes at the top level leave the buses as the limit, so the earnings must come to the ticket
  // price times the visitors that the buses bring in a minute.
  SaveLanes(4, kTopLevel);
  SaveMoney(Money::Pow(10, 10));
  OpenStillPark();
  TapWidget("OpenBuses");
  const std::vector<std::string> before = TextsOf("MainPanel");
  TapWidget("UpgradeCapacity");

  const double ticket = Ticket().ToDouble();
  EXPECT_NEAR(Ui().GetEarnings().ToDouble(), ticket * Game().BusController().GetVisitorsPerMinute(), ticket / 100);
  const std::string earnings = ShortString(Ui().GetEarnings());
  // Rules out that the new figure was on the panel before the purchase.
  EXPECT_THAT(before, Not(Contains(earnings)));
  EXPECT_THAT(TextsOf("MainPanel"), Contains(earnings));
}

TEST_F(Hud, BesideAnAnimalsEarningsTheParksSayWhoseTheyAre) {
  SaveAnimals(2);
  OpenStillPark();
  const std::string park = ShortString(Ui().GetEarnings());
  TapWidget("OpenAnimals");
  EXPECT_THAT(TextsOf("Header"), ElementsAre("Your park", park, "/min"));
  TapWidget("ShowAnimal0");
  EXPECT_THAT(TextsOf("Stage"), IsSupersetOf({std::string("Your park"), park}));
  // The animal's own income must not repeat the figure of the whole park.
  EXPECT_THAT(TextsOf("Income"), Not(Contains(park + "/min")));
}

TEST_F(Hud, TheEarningsAndTheRareBadgeLeaveTheAnimalInViewOnAnyScreen) {
  constexpr glm::ivec2 kSizes[] = {{360, 500}, {540, 960}, {1080, 1920}, {1400, 500}};
  OpenStillPark();
  for (const glm::ivec2& size : kSizes) {
    // The screen changes size while the park is running, so the layout has to adapt without a
    // restart.
    platform.screen = ScreenFacts::OfSize(size);
    for (const int enclosure : {0, 5}) {  // one that is bought, and a rare one that shows its silhouette
      Ui().OpenEnclosInterface(enclosure);
      // Lets the panel settle first, since the three screenshots are compared pixel by pixel and
      // movement between them would count as a difference.
      RunSeconds(0.6);
      EXPECT_EQ(CoveredPixelsOfTheAnimal(), 0) << "animal " << enclosure << " at " << size.x << "x" << size.y;
      Ui().HidePanels();
    }
  }
}

TEST_F(Hud, ACelebrationEndsByItselfOrByItsButtonAndGivesTheParkBack) {
  SaveMoney(Money::Pow(10, 10));
  OpenStillPark();
  // The order matters: the first round buys animal 1, and that puts animal 2 on sale for the
  // second.
  for (const bool isImpatient : {false, true}) {
    TapWidget("OpenAnimals");
    TapWidget(isImpatient ? "UnlockAnimal2" : "UnlockAnimal1");
    EXPECT_THAT(TextsOf("Celebration"), Contains("NEW ENCLOSURE"));
    isImpatient ? TapWidget("CloseCelebration") : RunSeconds(6);

    EXPECT_FALSE(Ui().IsCelebrating());
    EXPECT_FALSE(Ui().IsInUI());
    EXPECT_TRUE(IsShown("CameraRig"));
  }
}

/// Whether anything drawn on the screen, at some size, shows the animal by its name or its picture. A picture tinted
/// black is its silhouette, which keeps the secret.
bool ShowsAnimal(const std::string& name, const SpritePtr& picture) {
  for (const ShownGraphic& shown : Slot<UiSystem>().Collect(UiSystem::Purpose::Drawing)) {
    // Fully transparent graphics and those with empty screen bounds are not seen, whatever they
    // hold.
    if (shown.alpha <= 0 || shown.graphic->GetRect().ScreenBounds().IsEmpty()) continue;
    if (const auto* label = dynamic_cast<const Label*>(shown.graphic); label && label->Text() == name) return true;
    const auto* image = dynamic_cast<const UiImage*>(shown.graphic);
    // The alpha is taken from the image itself, so a half-faded black picture still counts as a
    // silhouette. White or any other tint gives the animal away.
    if (image && image->GetSprite() == picture && image->GetColor() != Color::Black().WithAlpha(image->GetColor().a)) {
      return true;
    }
  }
  return false;
}

TEST_F(Hud, ANewAnimalIsFirstSeenWhenItsGiftBoxOpens) {
  SaveMoney(Money::Pow(10, 10));
  OpenStillPark();
  // The animal is bought once from its enclosure panel and once from the list, as either way might
  // give it away.
  const std::vector<std::string> purchases[] = {{"OpenAnimals", "ShowAnimal0", "NextEnclosure", "UnlockEnclosure"},
                                                {"OpenAnimals", "UnlockAnimal2"}};
  for (const std::vector<std::string>& taps : purchases) {
    SCOPED_TRACE(taps.back());
    // Leaves out the last tap, which is the purchase. That one is made separately so that the
    // frames can be counted from it.
    for (size_t i = 0; i + 1 < taps.size(); ++i) TapWidget(taps[i]);
    Tap(TapPointOf(taps.back()));
    const SceneObject& card = Named("NameCard");
    // The name and picture are read from the card before it is on the screen; the loop then looks
    // for them anywhere else.
    const std::string name = TextOf("NameCard");
    const SpritePtr picture = card.Find("Portrait")->Get<UiImage>()->GetSprite();

    int frame = 0;
    std::optional<int> seenAt;
    // Runs until the card takes up room on the screen, or for 120 frames at most, and keeps the
    // first frame in which the animal was seen.
    for (; frame < 120 && card.Get<UiRect>()->ScreenBounds().IsEmpty(); ++frame) {
      if (!seenAt && ShowsAnimal(name, picture)) seenAt = frame;
      RunFrames();
    }
    EXPECT_FALSE(seenAt) << name << " is seen " << seenAt.value_or(0) << " frames after the tap";
    // The loop has to have watched for a while; a card that appeared at once would make the check
    // above worthless.
    EXPECT_GT(frame, 30);
    // Also proves that ShowsAnimal recognises this animal when it really is there.
    EXPECT_TRUE(ShowsAnimal(name, picture)) << "the gift box opens on " << name;
    TapWidget("CloseCelebration");
  }
}

/// Shares of the screen: how much of it is near white, and how much changed sharply since the frame before.
struct FrameLook {
  float white = 0;
  float changed = 0;
};

// Both images must have the same size, since one index is used for the two of them.
FrameLook Compare(const Image& frame, const Image& before) {
  int white = 0;
  int changed = 0;
  for (size_t i = 0; i < frame.Pixels().size(); ++i) {
    const Pixel now = frame.Pixels()[i];
    // The darkest channel decides: (240, 236, 200) is not near white, because 200 is below 235.
    white += std::min({now.r, now.g, now.b}) >= 235;
    changed += Testing::Difference(now, before.Pixels()[i]) > 64;
  }
  const auto share = [&](int count) { return static_cast<float>(count) / static_cast<float>(frame.Pixels().size()); };
  return {share(white), share(changed)};
}

TEST_F(Hud, ATierCelebrationChangesTheViewUnseenAndNeverTurnsTheScreenWhite) {
  SaveMoney(Money::Pow(10, 10));
  // One level short of the first tier, so the single upgrade below earns a celebration.
  SaveLevel("Animal0", 9);
  OpenStillPark();
  TapWidget("OpenAnimals");
  TapWidget("ShowAnimal0");
  TapWidget("UpgradeEnclosure");

  // Frame by frame, from the tap that leads into the celebration until the park is back.
  const auto watch = [this](std::string_view button, int frames) {
    // An ASSERT that fails inside the lambda leaves the lambda and not the test.
    ASSERT_TRUE(RunUntil([&] { return CanTap(button); }));
    Tap(TapPointOf(button));
    Image before = GetDisplay().Screenshot();
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames();
      Image now = GetDisplay().Screenshot();
      const FrameLook look = Compare(now, before);
      EXPECT_LT(look.white, 0.5f) << "frame " << frame << " after " << button;
      EXPECT_LT(look.changed, 0.4f) << "frame " << frame << " after " << button;  // a cut changes more than half
      // Each frame is compared with the one just before it, so a slow fade passes and a sudden cut
      // does not.
      before = std::move(now);
    }
  };
  // The celebration waits until the enclosure panel is closed, so this tap starts it.
  watch("CloseEnclosure", 50);
  EXPECT_TRUE(Ui().IsCelebrating());
  watch("CloseCelebration", 40);
  EXPECT_FALSE(Ui().IsCelebrating());
}

TEST_F(Hud, TheSettingsShowAndChangeTheSoundSwitches) {
  // The two switches start out different, music off and sounds on, so a tap has to turn one on and
  // the other off.
  SoundManager::Instance()->setMusic(false);
  OpenStillPark();
  TapWidget("OpenSettings");
  TapWidget("MusicSwitch");
  TapWidget("SoundsSwitch");
  EXPECT_TRUE(SoundManager::Instance()->MusicOn());
  EXPECT_FALSE(SoundManager::Instance()->FxOn());
}

TEST_F(Hud, AnEnclosureThatDoesNotExistOpensNothing) {
  OpenStillPark();
  // In the fullest park the last enclosure is 21, which makes this one past the end. It is logged
  // once and UI mode is not entered.
  Ui().OpenEnclosInterface(22);
  EXPECT_EQ(log.Count("Rempli tes enclos andouilles!"), 1);
  EXPECT_FALSE(Ui().IsInUI());
}

}  // namespace
}  // namespace Vantoly
