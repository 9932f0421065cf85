/*
 * Checks where rectangles end up after anchoring, moving and automatic layout. The helpers build a
 * group with its settings and children with their hints, and Covers compares the left, bottom,
 * right and top edges on the screen. Layout runs either with the next frame or at once through
 * RebuildLayout, and the tests use both ways.
 */
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/safe_area.h"
#include "engine/ui/visuals/label.h"
#include "support/engine/ui_test.h"

namespace Engine {
namespace {

class UiLayout : public UiTest {
 protected:
  static UiRect& AddGroup(const Component& parent, const Rect& area, const LayoutSettings& settings) {
    UiRect& rect = AddRect(parent, area);
    rect.Object().Add<LayoutGroup>().EditSettings() = settings;
    return rect;
  }

  static UiRect& AddChild(const UiRect& group, const LayoutHints& hints) {
    UiRect& rect = UiRect::Create("Child", group.Object());
    rect.EditHints() = hints;
    return rect;
  }
};

TEST_F(UiLayout, RectsFollowTheScreenAndItsSafeArea) {
  canvas.SetReferenceSize({540, 960});
  UiRect& safe = UiRect::Create("Safe", canvas.Object());
  safe.Stretch();
  safe.Object().Add<SafeArea>();
  UiRect& corner = UiRect::Create("Corner", safe.Object());
  corner.Pin({1, 1}, {-10, -20});
  EXPECT_THAT(&corner, Covers(430, 840, 530, 940));

  platform.screen = {{1080, 2400}, {{0, 0}, {1080, 2300}}};
  RunFrames();
  EXPECT_EQ(canvas.GetRect().Size(), Vec2(540, 1200));
  // The screen is twice as wide as the reference, so all lengths double. The right edge is 1080 -
  // 2 * 10 = 1060, and the top is measured from the safe area: 2300 - 2 * 20 = 2260.
  EXPECT_THAT(&corner, Covers(860, 2060, 1060, 2260));
}

TEST_F(UiLayout, MovingTheObjectMovesTheAnchoredPositionAndSurvivesAResize) {
  UiRect& parent = AddRect(canvas, {{0, 0}, {200, 200}});
  UiRect& child = AddRect(parent, {{0, 0}, {20, 20}});
  child.Object().SetLocalPosition(child.Object().LocalPosition() + Vec3(30, 0, 0));
  // The anchored position is that of the child's middle: it began at (10, 10) and moved by 30.
  EXPECT_EQ(child.AnchoredPosition(), Vec2(40, 10));

  // The parent grows at its upper right, while the child stays with the lower left.
  parent.SetOffsetMax({400, 300});
  EXPECT_THAT(&child, Covers(30, 0, 50, 20));
  // By default a new parent keeps the local place, not the one on the screen: 30 from the left
  // edge becomes 100 + 30.
  child.Object().SetParent(&AddRect(canvas, {{100, 100}, {150, 150}}).Object());
  EXPECT_THAT(&child, Covers(130, 100, 150, 120));
}

TEST_F(UiLayout, ARowSharesItsSpareRoomAndFollowsEveryChange) {
  UiRect& row = AddGroup(canvas, {{0, 0}, {400, 100}}, {.kind = LayoutKind::Row, .spacing = 10, .padding = 20});
  UiRect& fixed = AddChild(row, {.width = 40, .height = 20});
  UiRect& narrow = AddChild(row, {.flex = 1});
  UiRect& wide = AddChild(row, {.flex = 2});
  // Takes neither a share of the room nor a gap.
  AddChild(row, {.ignoreLayout = true});
  RunFrames();
  // Its height of 20 is centred in the 60 that the padding leaves: 20 + (60 - 20) / 2 = 40.
  EXPECT_THAT(&fixed, Covers(20, 40, 60, 60));
  // Of 400, padding takes 40, two gaps 20 and the fixed child 40. The remaining 300 are shared 1
  // to 2, so the narrow child covers 70 to 170 and the wide one 180 to 380.
  EXPECT_THAT(&wide, Covers(180, 20, 380, 80));

  narrow.Object().SetActive(false);
  RunFrames();
  // The hidden child gives up its share and its gap.
  EXPECT_THAT(&wide, Covers(70, 20, 380, 80));

  fixed.Object().SetAsLastSibling();
  RunFrames();
  // The fixed child now stands at the end and needs 40 and a gap of 10: 380 - 50 = 330.
  EXPECT_THAT(&wide, Covers(20, 20, 330, 80));

  fixed.Object().Destroy();
  RunFrames();
  EXPECT_THAT(&wide, Covers(20, 20, 380, 80));
}

TEST_F(UiLayout, AGridFillsRowsOfEqualCells) {
  UiRect& grid = AddGroup(canvas, {{0, 0}, {210, 70}}, {.kind = LayoutKind::Grid, .spacing = 10, .columns = 2});
  for (int i = 0; i < 2; ++i) AddChild(grid, {.height = 40});
  UiRect& last = AddChild(grid, {.height = 20});
  grid.RebuildLayout();
  // Columns are (210 - 10) / 2 = 100 wide. The first row takes the upper 40, the gap 10, and the
  // third child begins a second row in the 20 left at the bottom.
  EXPECT_THAT(&last, Covers(0, 0, 100, 20));
}

TEST_F(UiLayout, AFittedColumnGrowsWithWrappedTextInOnePass) {
  UiRect& outer = AddGroup(canvas, {{0, 0}, {200, 10}}, {.padding = 5});
  outer.EditHints().fitHeight = true;
  auto& label = AddChild(AddGroup(outer, {}, {}), {}).Object().Add<Label>();
  label.EditStyle() = {.size = 20, .wrap = true};
  label.SetText("Short");
  RunFrames();
  // One line of 25 and a padding of 5 above and below.
  EXPECT_EQ(outer.Size(), Vec2(200, 35));

  label.SetText("A text that is long enough for three of these lines");
  // The number of lines depends on the width, so widths must be passed down before heights are
  // summed up. The call starts at the innermost rectangle, yet has to resize the outermost in the
  // same pass: 3 * 25 + 10 = 85.
  label.GetRect().RebuildLayout();
  EXPECT_EQ(outer.Size(), Vec2(200, 85));
}

}  // namespace
}  // namespace Engine
