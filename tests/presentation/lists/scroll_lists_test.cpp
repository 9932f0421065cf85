/*
 * Drives a recycling list with simulated drags and checks that a limited set of cells shows the
 * right item in the right place, then checks the order kept by a plain list. Items is the data
 * source and notes which item each cell was last given. Scrolled compares those notes with where
 * the cells are on screen, so a wrongly recycled cell fails there. ScrollTo relies on Scrolled to
 * know how far it still has to drag.
 */
#include <map>

#include "presentation/lists/recycling_scroll_list.h"
#include "presentation/lists/scroll_list.h"
#include "presentation/theme/theme.h"
#include "support/engine/engine_test.h"

namespace Tarnic::UI {
namespace {

using testing::ElementsAre;

// One list layout to test. The lines are the cells side by side across the scroll axis, and
// poolSize is the number of cells the list may create in all.
struct Shape {
  const char* name;
  EDirectionType direction;
  int lines;
  /// Of a cell, along the scroll axis.
  float cellLength;
  int itemCount;
  size_t poolSize;
};

constexpr Shape kColumn{"Column", EDirectionType::Vertical, 1, 100, 10'000, 12};

class Items final : public Owner, public IScrollListDataSource {
 public:
  [[nodiscard]] int GetItemCount() const override { return count; }
  void SetCell(SceneObject& cell, int index) override {
    EXPECT_TRUE(index >= 0 && index < count) << index;
    // Keyed by cell, so recycling overwrites an entry and the size of the map counts the distinct
    // cells ever filled.
    shown[cell.Id()] = index;
  }

  int count = 0;
  std::map<int, int> shown;
};

class RecyclingList : public Testing::EngineTest {
 protected:
  static constexpr float kViewLength = 800;
  static constexpr float kViewBreadth = 480;
  static constexpr Vec2 kMiddle{500, 500};

  void Build(const Shape& built) {
    shape = built;
    platform.screen = ScreenFacts::OfSize({1000, 1000});
    // The lines share the breadth: three of them get 480 / 3 = 160 each.
    const Vec2 cellSize = Size(shape.cellLength, kViewBreadth / static_cast<float>(shape.lines));
    const Vec2 size = Size(kViewLength, kViewBreadth);
    list =
        AddRecyclingScrollList(Canvas::Create("Canvas"), "List", {cellSize, [](SceneObject&) {}}).Size(size.x, size.y);
    list->Direction = shape.direction;
    list->IsGrid = shape.lines > 1;
    list->SetSegments(shape.lines);
    items.count = shape.itemCount;
    list->Initialize(items);
    RunFrames();
  }

  [[nodiscard]] bool IsVertical() const { return shape.direction == EDirectionType::Vertical; }
  // Maps lengths along and across the scroll axis to x and y. Swapping twice changes nothing, so
  // Scrolled uses it for the way back too.
  [[nodiscard]] Vec2 Size(float along, float across) const {
    return IsVertical() ? Vec2(across, along) : Vec2(along, across);
  }
  /// The way that a finger moves to bring later items in.
  [[nodiscard]] Vec2 Onwards() const { return IsVertical() ? Vec2(0, 1) : Vec2(-1, 0); }
  [[nodiscard]] std::vector<UiRect*> Cells() const {
    std::vector<UiRect*> cells = list->Content()->Object().GetAllInChildren<UiRect>();
    // The search also returns the content's own rect, as the first element, and that is not a
    // cell.
    cells.erase(cells.begin());
    return cells;
  }

  /// How far the whole list is scrolled, as each cell tells by its item and its place. They must all agree.
  float Scrolled() {
    std::optional<float> scrolled;
    const Rect view = list->Viewport()->ScreenBounds();
    for (const UiRect* cell : Cells()) {
      const int item = items.shown.at(cell->Object().Id());
      const int row = item / shape.lines;
      const Rect bounds = cell->ScreenBounds();
      const Vec2 fromCorner(bounds.min.x - view.min.x, view.max.y - bounds.max.y);
      const Vec2 acrossAndAlong = Size(fromCorner.y, fromCorner.x);
      // With three lines, item 31 is in row 10 and column 1. If its top is 200 below the view's
      // top, the list is scrolled by 10 * 100 - 200 = 800, and the cell must start 160 across.
      const float told = static_cast<float>(row) * shape.cellLength - acrossAndAlong.y;
      EXPECT_NEAR(acrossAndAlong.x, kViewBreadth / shape.lines * (item % shape.lines), 0.5) << item;
      EXPECT_NEAR(told, scrolled.value_or(told), 0.5) << item;
      scrolled = told;
    }
    return scrolled.value();
  }

  /// Drags until the list comes to rest at that offset.
  void ScrollTo(float end) {
    const Vec2 stroke = Onwards() * (end > Scrolled() ? 390.0f : -390.0f);
    // Quick strokes of 780 cover the distance. The cap and the failure check keep a list that does
    // not move from looping on.
    for (int strokes = 0; strokes < 5'000 && std::abs(Scrolled() - end) > 400 && !HasFailure(); ++strokes) {
      Drag(kMiddle - stroke, kMiddle + stroke, 0.04);
    }
    // This stroke is longer than the 400 or less that remain, so the target must be an end of the
    // list, where it comes to rest after the overshoot.
    Drag(kMiddle - stroke, kMiddle + stroke);
    RunSeconds(2);
    EXPECT_NEAR(Scrolled(), end, 1);
  }

  Shape shape{};
  Items items;
  Ref<RecyclingScrollList> list;
};

class RecyclingListShapes : public RecyclingList, public testing::WithParamInterface<Shape> {};

TEST_P(RecyclingListShapes, ScrollsToTheEndAndBackWithTheRightItemInEveryCell) {
  Build(GetParam());
  // Rounded up, as a partly filled last row still takes a full cell length: 301 items in three
  // lines make 101 rows.
  const int rows = (shape.itemCount + shape.lines - 1) / shape.lines;
  ScrollTo(static_cast<float>(rows) * shape.cellLength - kViewLength);
  ScrollTo(0);
  EXPECT_EQ(items.shown.size(), shape.poolSize);
}

// RaggedPool has ten cells for three lines, so its pool does not divide into whole rows.
INSTANTIATE_TEST_SUITE_P(, RecyclingListShapes,
                         testing::Values(kColumn, Shape{"Row", EDirectionType::Horizontal, 1, 100, 300, 12},
                                         Shape{"Grid", EDirectionType::Vertical, 3, 100, 301, 36},
                                         Shape{"RaggedPool", EDirectionType::Horizontal, 3, 600, 101, 10},
                                         Shape{"LongCells", EDirectionType::Vertical, 5, 640, 99, 15}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RecyclingList, ADragKeepsItsItemUnderTheFingerWhileCellsAreRecycled) {
  Build(kColumn);
  Press({500, 110});
  MoveTo({500, 140});
  // Measured after the first short move, so what it takes to start the drag does not count. From
  // 140 to 861 leaves 721.
  const float before = Scrolled();
  for (const float y : {500.0f, 860.0f, 861.0f}) MoveTo({500, y});
  EXPECT_NEAR(Scrolled() - before, 721, 1);
}

TEST_F(RecyclingList, FollowsItemsThatComeAndGo) {
  Build({"Grid", EDirectionType::Vertical, 3, 100, 300, 36});
  ScrollTo(9'200);

  items.count = 100;
  list->RepaintItems();
  RunSeconds(1);
  // A hundred items fill 34 rows, so the furthest offset is 3400 - 800 = 2600.
  EXPECT_NEAR(Scrolled(), 2'600, 100);

  // SetCell fails for an index of 70 or more, so the list must heed the new count while it
  // recycles.
  items.count = 70;  // without a repaint
  ScrollTo(0);

  for (const int count : {7, 0, 5, 300}) {
    items.count = count;
    list->RepaintItems();
    EXPECT_EQ(Cells().size(), std::min(count, 36));
  }
  // Initialising a second time must not add another set of cells.
  list->Initialize(items);
  EXPECT_EQ(Cells().size(), 36);
  ScrollTo(9'200);
}

using PlainList = Testing::EngineTest;

TEST_F(PlainList, KeepsItsElementsInTheOrderOfItsChildren) {
  SceneObject& container = SceneObject::Create("Container");
  auto& list = container.Add<ScrollList>([](SceneObject& element) { element.Add<UiRect>(); }, container);
  const auto first = list.AddElement();
  const auto second = list.AddElement();
  const auto last = list.AddElement<UiRect>();
  list.RemoveElementAt(0);
  const auto between = list.AddElementAt(1);
  // Lets the removed element's destruction take effect before the references and children are
  // checked.
  RunFrames();
  EXPECT_FALSE(first);
  EXPECT_THAT(container.Children(), ElementsAre(second.Get(), between.Get(), &last->Object()));
  EXPECT_EQ(list.GetElementAt<UiRect>(2), last);

  EXPECT_FALSE(list.AddElementAt(4));
  list.RemoveElementAt(-1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Index out of bounds", "Index out of bounds"));
  EXPECT_EQ(list.Count(), 3);

  list.Clear();
  RunFrames();
  EXPECT_THAT(container.Children(), testing::IsEmpty());
}

}  // namespace
}  // namespace Tarnic::UI
