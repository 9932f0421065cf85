/*
 * Drives UI widgets with simulated taps, drags and frames, and compares what they report with what
 * a player would expect. Buttons append a word to a shared string on press, release and click. A
 * test acts and then takes that string, which empties it for the next step. Scroll views are
 * judged by their position, velocity and the area their content covers. Time has to be run forward
 * wherever a glide, a spring or a delay must pass before the check.
 */
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/raycast.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "support/engine/ui_test.h"

namespace Engine {
namespace {

// The centre, where most taps land, is (150, 150).
constexpr Rect kArea{{100, 100}, {200, 200}};

class UiPointer : public UiTest {
 protected:
  // The words are added in the order the events arrive, so one comparison checks both which events
  // came and their sequence. All buttons write to the same string, so a test with several cannot
  // tell them apart by it.
  Button& AddButton(const Component& parent, const Rect& area = kArea) {
    auto& button = AddTouchable<Button>(parent, area);
    button.pressed.Add(this, [this] { _heard += "press "; });
    button.released.Add(this, [this] { _heard += "release "; });
    button.clicked.Add(this, [this] { _heard += "click "; });
    return button;
  }

  /// A view 400 high on a content 1400 high, at its top.
  ScrollView& AddScrollView() {
    auto& view = AddTouchable<ScrollView>(canvas, {{0, 0}, {300, 400}});
    view.GetRect().SetClipsChildren(true);
    // The content reaches from -1000 to 400 and so shares its upper edge with the view. That
    // leaves 1000 units to scroll, and a move of 100 changes the normalized position by 0.1.
    view.SetContent(AddRect(view, {{0, -1000}, {300, 400}}));
    return view;
  }

  std::string TakeHeard() { return std::exchange(_heard, {}); }

 private:
  std::string _heard;
};

TEST_F(UiPointer, OnlyAReleaseOverThePressedButtonClicks) {
  // With game time stopped, buttons must still answer.
  Time::SetScale(0);
  AddButton(canvas);
  Tap(kArea.Center());
  EXPECT_EQ(TakeHeard(), "press release click ");

  Drag(kArea.Center(), {400, 400});
  EXPECT_EQ(TakeHeard(), "press release ");
  // A press that began beside the button belongs to nothing, so letting go over the button is not
  // even heard as a release.
  Drag({400, 400}, kArea.Center());
  EXPECT_EQ(TakeHeard(), "");

  Press(kArea.Center());
  // Going to the background ends the press with a release but no click, although the finger never
  // left the button.
  StayAway(5);
  RunFrames(2);
  EXPECT_EQ(TakeHeard(), "press release ");
}

TEST_F(UiPointer, AButtonMayGoAwayUnderTheFinger) {
  Button& hidden = AddButton(canvas);
  Press(kArea.Center());
  hidden.Object().SetActive(false);
  Release();
  EXPECT_EQ(TakeHeard(), "press release ");

  Button& destroyed = AddButton(canvas);
  Press(kArea.Center());
  destroyed.Object().Destroy();
  // The destruction takes effect while the frames run, before the finger lifts, so the release
  // must have been told by the button as it went.
  RunFrames();
  Release();
  EXPECT_EQ(TakeHeard(), "press release ");
}

TEST_F(UiPointer, WhatIsCoveredClippedOrDisabledCannotBeTapped) {
  // stillBlocks tells whether the point still counts as UI afterwards. A disabled button or a
  // cover keeps the touch from what lies behind, while a clipped, moved or shrunken button leaves
  // the point free.
  const struct {
    const char* name;
    std::function<void(UiRect& holder, Button& button)> obstruct;
    bool stillBlocks;
  } cases[] = {
      {"not interactable", [](UiRect&, Button& button) { button.SetInteractable(false); }, true},
      {"disabled group", [](UiRect& holder, Button&) { holder.Object().Add<CanvasGroup>().SetInteractable(false); },
       true},
      {"open group", [](UiRect& holder, Button&) { holder.Object().Add<CanvasGroup>().SetBlocksRaycasts(false); },
       false},
      {"clipped", [](UiRect& holder, Button&) { holder.SetClipsChildren(true); }, false},
      {"covered", [](UiRect& holder, Button&) { AddTouchable<UiImage>(holder, kArea); }, true},
      {"off screen", [](UiRect& holder, Button&) { holder.SetAnchoredPosition({-900, 0}); }, false},
      {"scaled away", [](UiRect& holder, Button&) { holder.Object().SetLocalScale(Vec3(0)); }, false},
  };
  for (const auto& c : cases) {
    // The holder ends at 50 and the button starts at 100. The button lies wholly outside its
    // parent, so clipping alone is enough to remove it.
    UiRect& holder = AddRect(canvas, {{0, 0}, {50, 50}});
    Button& button = AddButton(holder);
    ASSERT_EQ(FindTapPoint(button.Object()), kArea.Center());

    c.obstruct(holder, button);
    Tap(kArea.Center());
    EXPECT_EQ(TakeHeard(), "") << c.name;
    EXPECT_TRUE(FindTapTargets().empty()) << c.name;
    EXPECT_EQ(IsOverUi(kArea.Center()), c.stillBlocks) << c.name;
    // Takes this case's button and any cover out of the way, as the next case uses the same spot.
    holder.Object().SetActive(false);
  }
}

TEST_F(UiPointer, TheTapPointOfAHalfCoveredButtonReallyHitsIt) {
  Button& button = AddButton(canvas);
  // Covers the button up to x = 180, its centre included, so a usable tap point must lie in the
  // strip from 180 to 200. The second image is on a canvas of lower order and must not count as a
  // cover.
  AddTouchable<UiImage>(Canvas::Create("Over", 1), {{0, 0}, {180, 300}});
  AddTouchable<UiImage>(Canvas::Create("Under", -1), kArea);

  Tap(FindTapPoint(button.Object()).value());
  EXPECT_EQ(TakeHeard(), "press release click ");
}

// UI that goes by itself from under the resting mouse takes a click that comes at once with it, and the button that it
// uncovers is the player's again once they have had the time to see it go. A clear shield over the button, which only
// kept touches off it, was never seen to go.
TEST_F(UiPointer, AButtonThatUiUncoversByItselfTakesNoClickAtOnce) {
  AddButton(canvas);
  for (const bool isSeen : {true, false}) {
    // Gives the previous round time to pass, so that only this round's panel can hold back a
    // click.
    RunSeconds(1);
    auto& panel = AddTouchable<UiImage>(canvas, {{50, 50}, {250, 250}});
    panel.SetColor(isSeen ? Color::White() : Color::Clear());
    MoveTo(kArea.Center());
    panel.Object().SetActive(false);
    RunFrames();
    Tap(kArea.Center());
    EXPECT_EQ(TakeHeard(), isSeen ? "" : "press release click ") << isSeen;
    RunSeconds(0.3);
    Tap(kArea.Center());
    EXPECT_EQ(TakeHeard(), "press release click ") << isSeen;
  }
}

// As an iris that opens on the button: the ring round its window takes touches, the window lets them through.
TEST_F(UiPointer, AFrameTakesTouchesOnlyWhereItShows) {
  Button& button = AddButton(canvas);
  auto& frame = AddTouchable<UiImage>(canvas, {{50, 50}, {250, 250}});
  // The frame is 200 wide, so its outer radius is 100 and a border of 40 leaves a window of radius
  // 60. The point (105, 105) is about 64 from the centre and therefore on the ring.
  BoxStyle ring{.radius = BoxStyle::kRound, .top = Color::Clear(), .border = 40, .borderColor = Color::Black()};
  frame.SetBox(ring);
  Tap(kArea.Center());
  EXPECT_EQ(TakeHeard(), "press release click ");
  Tap({105, 105});  // a corner of the button, which the ring hides
  EXPECT_EQ(TakeHeard(), "");
  Tap(FindTapPoint(button.Object()).value());
  EXPECT_EQ(TakeHeard(), "press release click ");

  // A half transparent fill is enough to make the window take touches, and then no point of the
  // button can be reached.
  ring.top = Color::Black().WithAlpha(0.5f);
  frame.SetBox(ring);
  Tap(kArea.Center());
  EXPECT_EQ(TakeHeard(), "");
  EXPECT_EQ(FindTapPoint(button.Object()), std::nullopt);
}

TEST_F(UiPointer, ADragTakesThePressFromAButtonAndTheListGlidesToRest) {
  Time::SetScale(0);
  ScrollView& view = AddScrollView();
  // The content starts at -1000, so this button appears on the screen from 0 to 100, under the
  // presses at y = 50.
  AddButton(*view.Content(), {{0, 1000}, {300, 1100}});
  // A finger that trembles by 3 units each way still clicks and does not start a drag.
  Drag({150, 50}, {153, 53});
  EXPECT_EQ(TakeHeard(), "press release click ");

  Drag({150, 50}, {150, 250});
  EXPECT_EQ(TakeHeard(), "press release ");
  // Dragging 200 of the 1000 units moves the position from 1 to about 0.8. The tolerance of 0.04
  // allows for 40 units of difference.
  const float atRelease = view.NormalizedPosition().y;
  EXPECT_NEAR(atRelease, 0.8f, 0.04f);
  ASSERT_TRUE(RunUntil([&] { return view.Velocity() == Vec2(0); }));
  // The glide after the release must carry the list at least another 100 units, and it must end
  // although game time stands still.
  EXPECT_LT(view.NormalizedPosition().y, atRelease - 0.1f);
}

TEST_F(UiPointer, AListSpringsBackFromBeyondItsEnds) {
  ScrollView& view = AddScrollView();
  Drag({150, 350}, {250, 50});
  EXPECT_GT(view.NormalizedPosition().y, 1);
  RunSeconds(2);
  EXPECT_THAT(view.Content(), Covers(0, -1000, 300, 400));

  view.ScrollToBottom();
  // Content shorter than the view has nothing to scroll, so it comes to rest against the upper
  // edge, from 300 to 400, even after a scroll to the bottom.
  view.Content()->SetSize({300, 100});
  RunSeconds(2);
  EXPECT_THAT(view.Content(), Covers(0, 300, 300, 400));
}

TEST_F(UiPointer, TheWheelAndTheBarScrollAndTheBarFollows) {
  ScrollView& view = AddScrollView();
  auto& bar = AddTouchable<Scrollbar>(canvas, {{300, 0}, {350, 400}});
  bar.SetHandle(AddRect(bar, {}), 1);
  view.SetBar(1, bar);

  // Leaves the pointer over the view, which the wheel movement that follows acts on. It scrolls
  // 250 of 1000 units, from 1 to 0.75.
  Tap({150, 200});
  Pinch(-250);
  EXPECT_FLOAT_EQ(bar.Value(), 0.75f);
  // The drag runs on below the bar's lower end at 0, yet the content stops with its bottom edge on
  // that of the view.
  Drag({325, 280}, {325, -50});
  EXPECT_THAT(view.Content(), Covers(0, 0, 300, 1400));
}

}  // namespace
}  // namespace Engine
