/*
 * Edits members through their widgets and compares both sides: the text on screen and the member
 * of the left workbench. The tests unfold a group, tap or type, and then read the member directly.
 * Rejected input shows up as errors, which the tests take from the log.
 */
#include "engine/ui/widgets/slider.h"
#include "support/editor/workbench_test.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

using ValueWidgets = WorkbenchTest;

TEST_F(ValueWidgets, ATypedNumberIsSaturatedClampedOrLeftToBeFinished) {
  Unfold("Numbers");
  const struct {
    const char* field;
    int Workbench::* member;
    const char* typed;
    int written;
    const char* shown;
  } cases[] = {{"countValue", &Workbench::count, "-", 3, "-"},
               {"countValue", &Workbench::count, "12.", 3, "12."},
               {"countValue", &Workbench::count, "-41", -41, "-41"},
               {"countValue", &Workbench::count, "-99999999999", INT32_MIN, "-2147483648"},
               {"percentValue", &Workbench::percent, "150", 100, "100"},
               {"percentValue", &Workbench::percent, "-5", 0, "0"}};
  for (const auto& c : cases) {
    Retype(c.field, c.typed);
    EXPECT_EQ((*left).*c.member, c.written) << c.typed;
    EXPECT_EQ(FieldText(c.field), c.shown);
  }

  Retype("countValue", "7");
  Type("x");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Couldn't parse '7x' to System.Int32"));
  EXPECT_EQ(left->count, 7);
  // Two backspaces clear what was typed, and an empty field writes 0 and shows it.
  PressKey(Key::Backspace);
  PressKey(Key::Backspace);
  EXPECT_EQ(left->count, 0);
  EXPECT_EQ(FieldText("countValue"), "0");
  EXPECT_EQ(right->count, 3);
}

TEST_F(ValueWidgets, AFractionCanBeTypedDigitByDigit) {
  Unfold("Numbers");
  Retype("ratioValue", "1");
  // The text passes through "1." and "1.0", both equal to 1. If it were rewritten from the value
  // on the way, the last digit would give "15".
  for (const char* character : {".", "0", "5"}) Type(character);
  EXPECT_EQ(FieldText("ratioValue"), "1.05");
  EXPECT_EQ(left->ratio, 1.05f);
}

TEST_F(ValueWidgets, StepsAndTheSliderKeepToTheTypeAndTheBounds) {
  Unfold("Numbers");
  player.Tap("ratioMinus");
  player.Tap("tinyPlus");
  player.Tap("percentMinus");
  EXPECT_EQ(left->ratio, 1.5f);
  EXPECT_EQ(left->tiny, 4);
  EXPECT_EQ(Shown("percentSlider").Get<Slider>()->Value(), 49);

  const Rect track = Shown("percentSlider").Get<UiRect>()->ScreenBounds();
  // The drag ends 20 beyond the right end of the track, so the value must stop at 100, and the
  // step after it has nothing to add.
  Drag(track.Center(), {track.max.x + 20, track.Center().y});
  player.Tap("percentPlus");
  EXPECT_EQ(left->percent, 100);
  EXPECT_EQ(FieldText("percentValue"), "100");

  // The typed value and the step leave a single error between them, and price ends at 2 to the
  // 96th, about 7.9e28.
  Retype("priceValue", "1e40");
  player.Tap("pricePlus");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("overflows")));
  EXPECT_EQ(left->price, 0x1p96L);
}

TEST_F(ValueWidgets, EachOtherKindEditsItsMember) {
  Unfold("Others");
  player.Tap("flagValue");
  player.Tap("weatherValue");
  player.Tap("Snow");
  Retype("titleValue", "Zoë's");
  Retype("placeY", "-0.5");
  Retype("placeZ", "far");

  EXPECT_TRUE(left->flag);
  EXPECT_EQ(left->weather, Weather::Snow);
  EXPECT_EQ(left->title, "Zoë's");
  EXPECT_EQ(left->place, Vec3(1, -0.5f, 3));
  EXPECT_FALSE(player.TryTap("lockedValue"));
  EXPECT_FALSE(player.TryTap("listValue"));
  EXPECT_EQ(FieldText("listValue"), "List<System.Int32>");
}

TEST_F(ValueWidgets, ShowingAValueNeverWritesIt) {
  // 400 lies outside the bounds that typing is held to, so a widget that wrote back what it shows
  // would change it.
  left->percent = 400;
  left->ratio = 1.2345678f;
  Unfold("Numbers");
  EXPECT_EQ(FieldText("percentValue"), "400");
  EXPECT_EQ(left->percent, 400);
  EXPECT_EQ(left->ratio, 1.2345678f);
  EXPECT_EQ(FieldText("TwiceValue"), "6");
  EXPECT_FALSE(player.TryTap("TwiceValue"));
}

TEST_F(ValueWidgets, OnlyAMarkedRowFollowsTheGameAndItOutlivesItsInstance) {
  Unfold("Numbers");
  left->ticks = left->count = 9;
  RunFrames(31);
  EXPECT_EQ(FieldText("ticksValue"), "9");
  EXPECT_EQ(FieldText("countValue"), "3");

  // The rows stay on screen without their instance. Refreshing for 61 frames and typing into a row
  // add up to exactly one error.
  left->Object().Destroy();
  RunFrames(61);
  Retype("countValue", "4");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("has been destroyed")));
}

}  // namespace
}  // namespace Testing
