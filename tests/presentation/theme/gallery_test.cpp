/*
 * Drives the gallery scene through simulated touches, keys and screen sizes and checks what a user
 * would see. Each test loads the scene afresh, acts on objects found by name, and mostly reads the
 * result from the "Status" label, which holds the last report. Text staying the same therefore
 * shows that nothing was reported since. Later steps within a test build on the state that earlier
 * ones leave, so their order matters.
 */
#include "gallery.h"

#include <algorithm>

#include "engine/graphics/overlay.h"
#include "engine/navigation/nav_agent.h"
#include "engine/platform/display.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/events/raycast.h"
#include "presentation/theme/theme.h"
#include "support/engine/engine_test.h"
#include "support/engine/screen_reader.h"

namespace Tarnic::Theme {
namespace {

class Gallery : public Testing::EngineTest, public Testing::ScreenReader {
 protected:
  void SetUp() override {
    Scenes().Register("Gallery", Testing::BuildGallery);
    Scenes().Load("Gallery");
    RunFrames(2);
  }

  template <class T = UiRect>
  static T& Find(std::string_view name) {
    return *Ref<T>(Named(name).Get<T>());
  }

  static std::string Status() { return Find<Label>("Status").Text(); }
  void TapOn(std::string_view name) { Tap(TapPointOf(name)); }
};

TEST_F(Gallery, ButtonsSinkUnderTheFingerLightUpUnderTheMouseAndTurnGreyWhenDisabled) {
  // A reference, not a copy: every check below sees the box as it is at that moment.
  const BoxStyle& plate = Find<UiImage>("Buy").Box();
  Press(TapPointOf("Buy"));
  EXPECT_GT(plate.sink, 0);
  Release();
  EXPECT_EQ(plate.sink, 0);
  // The pointer still rests on the button after the release, so it stays lit until the move to the
  // corner.
  EXPECT_NE(plate, RaisedBox(Tone::Green));
  MoveTo({1, 1});
  EXPECT_EQ(plate, RaisedBox(Tone::Green));
  EXPECT_EQ(Status(), "Buy");

  // Under a group that ignores taps, as a popup's while it hides, it lights up only once the group takes them again.
  auto& group = Named("Buy").Add<CanvasGroup>();
  group.SetInteractable(false);
  MoveTo(Find("Buy").ScreenBounds().Center());
  EXPECT_EQ(plate, RaisedBox(Tone::Green));
  group.SetInteractable(true);
  // No pointer move here: the button has to notice by itself, within a frame, that the group takes
  // taps again.
  RunFrames();
  EXPECT_NE(plate, RaisedBox(Tone::Green));
  MoveTo({1, 1});

  // Taps the middle of the bounds instead of using TapOn, which looks for a point where the object
  // can be tapped.
  Tap(Find("Locked").ScreenBounds().Center());
  EXPECT_EQ(Status(), "Buy");
  EXPECT_EQ(Find<UiImage>("Locked").Box(), RaisedBox(Tone::Grey));
  // The label's outline has to return to the button's own tone at once, with no frame run in
  // between.
  Find<Button>("Locked").SetInteractable(true);
  EXPECT_EQ(LabelOf(Find("Locked"))->Style().outlineColor, ShadesOf(Tone::Orange).dark);
}

TEST_F(Gallery, InputsReportTapsButNotSilentSets) {
  TapOn("Music");
  EXPECT_EQ(Status(), "Music: false");
  TapOn("Agree");
  EXPECT_EQ(Status(), "Agree: false");
  // The slider starts at 4, so a tap that lands halfway along the range of 0 to 10 is a change,
  // and reports 5.
  TapOn("Volume");
  EXPECT_EQ(Status(), "Volume: 5");
  // Ends near the right edge of the screen, past the end of the track, where the value stops at
  // 10.
  Drag(TapPointOf("Volume"), {539, 900});
  EXPECT_EQ(Status(), "Volume: 10");

  Find<Toggle>("Music").SetOnSilently(true);
  // Below the range, so the value is clamped to 0, still without a report.
  Find<Slider>("Volume").SetValueSilently(-3);
  Find<Dropdown>("Animal").SetValueSilently(3);
  EXPECT_EQ(Status(), "Volume: 10");
  EXPECT_EQ(Find<Slider>("Volume").Value(), 0);
  EXPECT_EQ(LabelOf(Find("Animal"))->Text(), "Panda");
}

TEST_F(Gallery, ADropdownOpensOverEverythingAndAnyTapClosesIt) {
  TapOn("Animal");
  EXPECT_FALSE(CanTap("OpenDialog"));
  TapOn("Flamingo");
  EXPECT_EQ(Status(), "Animal: 2");

  TapOn("Animal");
  // Starts outside the open list. The drag closes the dropdown but must not scroll the sheet
  // behind it, whose position of 1 is the top. The next TapOn then opens the dropdown again.
  Drag({500, 100}, {500, 400});
  EXPECT_EQ(Find<ScrollView>("List").NormalizedPosition().y, 1);
  TapOn("Animal");
  // This tap is used up by closing the dropdown, so the button under it opens no dialog.
  Tap(Find("OpenDialog").ScreenBounds().Center());
  EXPECT_FALSE(Find<Dropdown>("Animal").IsOpen());
  EXPECT_EQ(Scenes().FindObject("Dialog"), nullptr);
}

TEST_F(Gallery, ATextFieldEditsByCharacterAndKeepsItsCaretInView) {
  // No field is being edited yet, so this text must go nowhere.
  Type("unheard");
  TapOn("Name");
  Type("Zoéé<b>");
  // Three steps left put the caret before "<b>". Backspace removes the second é as one character
  // though it takes two bytes, and Home with Delete removes the Z, leaving "oé<b>".
  for (const Key key : {Key::Left, Key::Left, Key::Left, Key::Backspace, Key::Home, Key::Delete}) PressKey(key);
  // The line break is dropped when pasted into the single line, which gives "Chloé<b>". The tag
  // stays as typed text.
  platform.clipboard = "Chl\n";
  PressKey(Key::Paste);
  PressKey(Key::Enter);
  EXPECT_EQ(Status(), "Name: Chloé<b>");

  TapOn("Name");
  Type(" and a good deal more than fits");
  // The text is wider than the field, so it has to shift for the caret at its end to stay inside
  // the visible area.
  EXPECT_TRUE(Find("TextArea").ContainsScreenPoint(Find("Caret").ScreenBounds().Center()));
  Tap({270, 800});
  EXPECT_FALSE(Find<TextField>("Name").IsEditing());
}

TEST_F(Gallery, ALinkInWrappedTextCanBeTapped) {
  const Label& body = Find<Label>("Body");
  const auto& characters = body.Layout().characters;
  const auto link = std::ranges::find_if(characters, [](const auto& placed) { return placed.link.has_value(); });
  // Pen positions are local to the label, hence ToWorld. The offset of 3 moves the point from the
  // pen into the glyph. The first character belongs to no link, so the status keeps its first
  // text.
  Tap(body.Object().ToWorld(Vec3(characters.front().pen + Vec2(3), 0)));
  EXPECT_EQ(Status(), "Try anything");
  Tap(body.Object().ToWorld(Vec3(link->pen + Vec2(3), 0)));
  EXPECT_EQ(Status(), "Link: terms");
}

TEST_F(Gallery, TheLastRowIsReachedByScrollingAndADialogCoversIt) {
  EXPECT_FALSE(CanTap("Upgrade6"));
  // Screen y grows upwards, so this drag pushes the content up and brings the end of the list into
  // view. The two seconds let the scrolling come to rest before the tap.
  Drag({270, 100}, {270, 700});
  RunSeconds(2);
  TapOn("Upgrade6");
  EXPECT_EQ(Status(), "Upgrade6");

  TapOn("OpenDialog");
  EXPECT_FALSE(CanTap("Upgrade6"));
  TapOn("Close");
  EXPECT_TRUE(CanTap("Upgrade6"));
}

TEST_F(Gallery, FiguresWalkRoundTheFountain) {
  for (int step = 0; step < 40; ++step) {
    RunSeconds(0.25);
    float speeds = 0;
    for (const NavAgent* agent : Scenes().FindAll<NavAgent>()) {
      // Slightly less than the obstacle's radius of 1.6, to leave room for small deviations.
      ASSERT_GT(glm::length(agent->Object().Position()), 1.5f);
      speeds += glm::length(agent->Velocity());
    }
    // At full speed the ten walkers add up to 18.5, so some may be turning or waiting, but the
    // crowd as a whole must keep moving.
    EXPECT_GT(speeds, 5);
  }
}

TEST_F(Gallery, TapTargetsAreLargeEnough) {
  for (const Control* control : Scenes().FindAll<Control>()) {
    // Leaves out controls that can't be tapped at present, such as those scrolled out of view.
    if (!FindTapPoint(control->Object())) continue;
    const Vec2 size = control->GetRect().ScreenBounds().Size();
    EXPECT_GE(std::min(size.x, size.y), 44) << control->Object().Name();
  }
}

TEST_F(Gallery, DrawsSharplyAndInFewBatchesOnEveryScreen) {
  RunSeconds(2);
  for (const glm::ivec2& size : {glm::ivec2(540, 960), {1080, 1920}, {360, 800}, {768, 1024}}) {
    platform.screen = ScreenFacts::OfSize(size);
    RunFrames();
    const Image image = GetDisplay().Screenshot();
    const Rect title = LabelOf(Find("Info"))->GetRect().ScreenBounds();
    // Bounds count y from the bottom and image rows from the top. On a screen 960 high, a top edge
    // at 300 becomes row 660.
    const glm::ivec4 block(title.min.x, static_cast<float>(size.y) - title.max.y, title.Size());
    const Image text = image.Cropped({block.x, block.y, block.z, block.w});
    // Blurred strokes would reach neither of their colours.
    for (const Color color : {kWhite, ShadesOf(Tone::Blue).dark}) {
      // White and the dark outline must each fill more than 4% of the label's area in their exact
      // colour.
      EXPECT_GT(std::ranges::count(text.Pixels(), ToPixel(color)), block.z * block.w / 25) << size.x;
    }

    DrawList list;
    // Raising the signal by hand collects the overlay's drawing into a list whose batches can be
    // counted.
    Slot<Overlay>().drawing.Raise(list);
    EXPECT_LE(list.Batches().size(), 10) << size.x;

    TapOn("OpenDialog");
    EXPECT_NE(GetDisplay().Screenshot(), image) << size.x;
    // Closes the dialog, so the next size starts from the plain gallery.
    TapOn("Collect");
  }
}

}  // namespace
}  // namespace Tarnic::Theme
