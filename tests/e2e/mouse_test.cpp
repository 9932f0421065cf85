// The mouse over the running park: the cursor that it shows, and how a button under it looks.

#include <fmt/format.h>

#include "consent/popup/pages/first_page.h"
#include "engine/graphics/image.h"
#include "engine/platform/display.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/events/raycast.h"
#include "engine/ui/visuals/label.h"
#include "engine/ui/widgets/control.h"
#include "game/entry/entry_queue_controller.h"
#include "game/offers/come_back/daily_reward_manager.h"
#include "playtest/targets.h"
#include "support/e2e/offers_test.h"

namespace Vantoly {
namespace {

/// Forest at the right edge of the screen, where no click does anything.
constexpr Vec2 kBareGround{535, 480};

class MouseTest : public Testing::OffersTest {
 protected:
  /// The fixture's own hand is the mouse; `player` taps with a finger.
  Cursor CursorAt(Vec2 point) {
    MoveTo(point);
    RunFrames();
    return platform.cursor;
  }

  void Click(Vec2 point) {
    Press(point);
    Release();
  }

  static Vec2 PointOf(const std::string& name) {
    const std::optional<Vec2> point = Playtest::FindTarget(name);
    if (!point) throw std::runtime_error(name + " cannot be tapped");
    return *point;
  }

  /// The middle of the first object of that name within the other.
  static Vec2 MiddleOf(std::string_view within, std::string_view name) {
    return Scenes().FindObject(within)->Find(name)->Get<UiRect>()->ScreenBounds().Center();
  }

  /// What the screen shows around the point.
  static Image Around(Vec2 point) {
    const Image screen = GetDisplay().Screenshot();
    return screen.Cropped({static_cast<int>(point.x) - 20, screen.Height() - static_cast<int>(point.y) - 20, 40, 40});
  }
};

TEST_F(MouseTest, ShowsAHandOverWhatAClickWorks) {
  Start();
  for (const char* name : {"OpenBuses", "Enclosure0", "Office", "EntryGate"}) {
    EXPECT_EQ(CursorAt(kBareGround), Cursor::Arrow);
    EXPECT_EQ(CursorAt(PointOf(name)), Cursor::Hand) << name;
  }
  EXPECT_EQ(CursorAt(kBareGround), Cursor::Arrow);

  // A finger is no mouse: touching a button leaves the cursor alone.
  platform.Send({.type = PlatformEvent::Type::FingerDown, .finger = 1, .position = PointOf("OpenBuses")});
  player.RunFrames(2);
  platform.Send({.type = PlatformEvent::Type::FingerUp, .finger = 1, .position = PointOf("OpenBuses")});
  player.RunFrames(2);
  EXPECT_EQ(platform.cursor, Cursor::Arrow);
}

TEST_F(MouseTest, LightsUpTheButtonUnderIt) {
  Start();
  const Vec2 button = PointOf("OpenBuses");
  CursorAt(kBareGround);
  const Image before = Around(button);
  CursorAt(button);
  const Image hovered = Around(button);
  EXPECT_NE(hovered, before);
  CursorAt(kBareGround);
  EXPECT_EQ(Around(button), before);

  // Leaving the window from over the button puts it out, and the hand with it.
  CursorAt(button);
  platform.Send({.type = PlatformEvent::Type::MouseLeave});
  RunFrames(2);
  EXPECT_EQ(Around(button), before);
  EXPECT_EQ(platform.cursor, Cursor::Arrow);
  EXPECT_EQ(CursorAt(button), Cursor::Hand);
}

// So that their pictures show the park as a phone does.
TEST_F(MouseTest, ScriptsTapWithAFingerThatLightsNothingUp) {
  Start();
  Play("tap OpenSettings\nwait 0.5\ntap MusicSwitch\nwait 0.3");
  const std::vector<Control*> controls = Scenes().FindAll<Control>();
  ASSERT_FALSE(controls.empty());
  for (const Control* control : controls) EXPECT_FALSE(control->IsHovered()) << control->Object().Name();
  EXPECT_EQ(platform.cursor, Cursor::Arrow);
}

// Whatever its opening is doing, a popup takes the clicks over it from the first frame in which it is there.
TEST_F(MouseTest, APopupTakesTheClicksOverItFromItsFirstFrame) {
  Start();
  const Vec2 behind = PointOf("OpenAscend");
  const Control& hud = *Scenes().FindObject("OpenAscend")->Get<Control>();
  DailyRewardManager& reward = Game().DailyRewardManager();
  SkipDailyReward(-kDay);
  reward.Init();
  ASSERT_TRUE(RunUntil([&] { return reward.IsDisplayed(); }));

  Press(behind);
  EXPECT_FALSE(hud.IsPressed());
  Release();
  RunSeconds(1);
  EXPECT_TRUE(reward.IsDisplayed()) << "a click that the player could not aim claims nothing";
}

// However far the sheet has come, a click where it will stand neither closes it nor reaches what lies behind.
TEST_F(MouseTest, ASheetTakesTheClicksOverItWhileItSlidesIn) {
  Start();
  const Vec2 opener = PointOf("OpenAnimals");
  Click(opener);
  RunSeconds(1);
  const Rect sheet = Scenes().FindObject("AnimalsPanel")->Find("Sheet")->Get<UiRect>()->ScreenBounds();
  const Vec2 margin(sheet.min.x + 8, sheet.max.y - 40);  // beside the rows, at the top, which comes last
  const Vec2 ribbon = MiddleOf("AnimalsPanel", "Title");

  for (int frames = 0; frames < 8; ++frames) {
    player.WaitAndTap("CloseAnimals");
    RunSeconds(0.5);
    Click(opener);
    RunFrames(frames);
    Click(margin);
    RunSeconds(0.5);
    EXPECT_TRUE(CanTap("CloseAnimals")) << "a click " << frames << " frames into the slide closed the sheet";
  }

  // Its title stands out of its top, over the backdrop, and is no way out.
  EXPECT_EQ(CursorAt(ribbon), Cursor::Arrow);
  Click(ribbon);
  RunSeconds(0.5);
  EXPECT_TRUE(CanTap("CloseAnimals"));
}

// A popup that goes by itself just as the player clicks at it takes that click with it: the park that it uncovers
// is the player's again only once they have had the time to see it go.
TEST_F(MouseTest, AClickAtAPopupThatHasJustGoneReachesNothingBehindIt) {
  Start();
  const Vec2 plot = PointOf("Enclosure0");
  DailyRewardManager& reward = Game().DailyRewardManager();
  for (const double seconds : {0.0, 0.1, 0.25}) {
    SkipDailyReward(-kDay);
    reward.Init();
    ASSERT_TRUE(RunUntil([&] { return reward.IsDisplayed(); }, 120));
    CursorAt(plot);
    ASSERT_TRUE(RunUntil([&] { return !IsOverUi(plot); }, 30)) << "the popup stays";
    if (seconds > 0) RunSeconds(seconds);
    Click(plot);
    RunSeconds(0.5);
    EXPECT_FALSE(CanTap("CloseEnclosure")) << "a click " << seconds << " s after the popup went opened the plot";
    if (CanTap("CloseEnclosure")) player.WaitAndTap("CloseEnclosure");
  }

  RunSeconds(1);
  Click(plot);
  RunSeconds(0.5);
  EXPECT_TRUE(CanTap("CloseEnclosure"));
}

// A sheet that the player closes goes as they meant it to: once it has slid away, the park under it is theirs again.
TEST_F(MouseTest, AClickAfterThePlayerClosedASheetReachesThePark) {
  Start();
  const Vec2 plot = PointOf("Enclosure0");
  const struct {
    const char* opener;
    const char* closer;
  } closings[] = {{"OpenAnimals", "CloseAnimals"},
                  {"OpenAnimals", "AnimalsBackdrop"},
                  {"Enclosure0", "CloseEnclosure"},
                  {"Enclosure0", "EnclosureBackdrop"}};
  for (const auto& closing : closings) {
    for (const double seconds : {0.25, 0.35, 0.5}) {
      Click(PointOf(closing.opener));
      RunSeconds(1);
      const double closingAt = platform.RealSeconds();
      Click(PointOf(closing.closer));
      MoveTo(plot);
      RunSeconds(closingAt + seconds - platform.RealSeconds());  // the clicks' own frames count
      ASSERT_FALSE(IsOverUi(plot)) << closing.closer << " left the sheet up";
      Click(plot);
      RunSeconds(0.5);
      EXPECT_TRUE(CanTap("CloseEnclosure")) << "a click " << seconds << " s after " << closing.closer << " did nothing";
      if (CanTap("CloseEnclosure")) Click(PointOf("CloseEnclosure"));
      RunSeconds(1);
    }
  }
}

// A popup that goes by itself takes with it only a click where it was, and only one that the mouse was already
// making there: not one elsewhere, nor the first on coming back to the window.
TEST_F(MouseTest, AClickAwayFromAPopupThatHasJustGoneReachesThePark) {
  Start();
  const Vec2 plot = PointOf("Enclosure0");
  ASSERT_TRUE(RunUntil([] { return CanTap("OpenQuickBuses"); }, 120));
  const Vec2 offer = PointOf("OpenQuickBuses");
  CursorAt(offer);
  ASSERT_TRUE(RunUntil([&] { return !IsOverUi(offer); }, 30)) << "the offer stays";
  Click(plot);
  RunSeconds(0.5);
  EXPECT_TRUE(CanTap("CloseEnclosure")) << "a click on the plot went with the offer";
  if (CanTap("CloseEnclosure")) Click(PointOf("CloseEnclosure"));
  RunSeconds(1);

  DailyRewardManager& reward = Game().DailyRewardManager();
  SkipDailyReward(-kDay);
  reward.Init();
  ASSERT_TRUE(RunUntil([&] { return reward.IsDisplayed(); }, 120));
  CursorAt(plot);
  platform.Send({.type = PlatformEvent::Type::MouseLeave});
  ASSERT_TRUE(RunUntil([&] { return !IsOverUi(plot); }, 30)) << "the popup stays";
  RunSeconds(1);
  Click(plot);
  RunSeconds(0.5);
  EXPECT_TRUE(CanTap("CloseEnclosure")) << "the first click back in the window went with the popup";
}

// A row that a purchase adds to an open sheet moves none of those already on it: the click that the player aims
// next, where they saw a button, reaches that button.
TEST_F(MouseTest, OpeningALaneLeavesEveryButtonOfTheSheetWhereItWas) {
  Start();
  StopThePark();
  const EntryQueueController& entry = Game().EntryQueueController();
  const IdleFeature& first = entry.GetEntryFeature(0);
  const IdleFeature& second = entry.GetEntryFeature(1);
  const int firstLevel = first.CurrentLevelIndex();
  // Enough to open the second lane and raise the first, not the second.
  Game().CurrencyController().Gain(second.GetNextLevelPrice() + first.GetNextLevelPrice());
  Click(PointOf("OpenLanes"));
  RunSeconds(1);
  const std::vector<Playtest::Target> before = Playtest::FindTargets();
  const Vec2 upgrade = PointOf("UpgradeLane0");

  Click(PointOf("UnlockLane1"));
  RunSeconds(1);
  ASSERT_FALSE(second.IsLocked());
  for (const Playtest::Target& target : before) {
    if (target.name == "UnlockLane1") continue;
    EXPECT_EQ(Playtest::FindTarget(target.name), target.point)
        << fmt::format("{} was at {} {}", target.name, target.point.x, target.point.y);
  }
  Click(upgrade);
  RunSeconds(0.5);
  EXPECT_EQ(first.CurrentLevelIndex(), firstLevel + 1);
  EXPECT_EQ(second.CurrentLevelIndex(), 0);
}

TEST_F(MouseTest, TheConsentCardShowsAHandOnlyOverItsButtonsAndLinks) {
  acceptsConsent = false;
  Launch();
  ASSERT_TRUE(RunUntil([] { return CanTap("ConsentAcceptAll"); }, 60));
  RunSeconds(1);
  const Label& body = *Scenes().Find<Tarnic::GDPR::FirstPage>()->bodyLabel;
  const Rect text = body.GetRect().ScreenBounds();

  std::optional<Vec2> link;
  std::optional<Vec2> plain;
  for (float y = text.min.y + 2; y < text.max.y; y += 4) {
    for (float x = text.min.x + 2; x < text.max.x; x += 4) {
      std::optional<Vec2>& found = body.LinkAt({x, y}) ? link : plain;
      if (!found) found = Vec2(x, y);
    }
  }
  ASSERT_TRUE(link && plain);
  EXPECT_EQ(CursorAt(*link), Cursor::Hand);
  EXPECT_EQ(CursorAt(*plain), Cursor::Arrow);
  EXPECT_EQ(CursorAt(MiddleOf("FirstPage", "Guide")), Cursor::Arrow);
  EXPECT_EQ(CursorAt(PointOf("ConsentAcceptAll")), Cursor::Hand);
}

}  // namespace
}  // namespace Vantoly
