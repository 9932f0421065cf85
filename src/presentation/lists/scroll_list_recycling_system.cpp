/*
 * Moves a pool of cells along a longer run of items. The scroll velocity decides which end may
 * give up cells; those beyond the bounds go to the other end of the deque and are filled with the
 * next items there. FitContent then makes the content start at the first cell's row again. Outside
 * a move, cell i shows item _firstItem + i.
 */
#include "presentation/lists/scroll_list_recycling_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "presentation/lists/ui_extension.h"

namespace Tarnic::UI {
namespace {

float Extent(Vec2 size, Vec2 direction) { return glm::dot(size, glm::abs(direction)); }

void PinKeepingSize(UiRect& rect, Vec2 point) {
  const Vec2 size = rect.Size();
  rect.Pin(point);
  rect.SetSize(size);
}

}  // namespace

void ScrollListRecyclingSystem::Initialize(CellPrototype prototypeCell, UiRect& viewport, UiRect& content,
                                           Ref<IScrollListDataSource> dataSource, bool isGrid, int lines) {
  _prototypeCell = std::move(prototypeCell);
  _viewport = viewport;
  _content = content;
  _dataSource = std::move(dataSource);
  _isGrid = isGrid;
  _lines = isGrid ? std::max(lines, 1) : 1;
  Rebuild();
}

Vec2 ScrollListRecyclingSystem::OnValueChangedListener(Vec2 velocity) {
  if (_recycling || _cellPool.empty() || !_dataSource) return {0, 0};
  if (_dataSource->GetItemCount() < CurrentItemCount()) {  // items went without notice
    RepaintItems();
    return {0, 0};
  }

  const Span bounds = RecyclableViewBounds();
  const float towardsLaterItems = -glm::dot(velocity, _along);
  // Filling a cell runs the data source's code; while the flag is up, a call back into this
  // listener or into RepaintItems returns at once.
  _recycling = true;
  if (towardsLaterItems > 0 && SpanOf(*_cellPool.back()).start < bounds.end) RecycleForwards(bounds);
  if (towardsLaterItems < 0 && SpanOf(*_cellPool.front()).end > bounds.start) RecycleBackwards(bounds);
  _recycling = false;
  return FitContent();
}

void ScrollListRecyclingSystem::RepaintItems() {
  if (_recycling || !_dataSource) return;
  const int itemCount = _dataSource->GetItemCount();
  if (itemCount < PoolSize() || PoolSize() < PoolSizeFor(itemCount)) {
    Rebuild();
    return;
  }

  // Where the last items have gone, the cells step back to those that are left.
  _firstItem = std::min(_firstItem, itemCount - PoolSize());
  // Set ahead of FitContent, which then sees no change of row and resizes the content without
  // shifting it.
  _firstRow = _firstItem / _lines;
  for (int i = 0; i < PoolSize(); ++i) Fill(*_cellPool[i], _firstItem + i);
  FitContent();
}

void ScrollListRecyclingSystem::DestroyCells() {
  for (const Ref<UiRect>& cell : std::exchange(_cellPool, {})) {
    if (!cell) continue;
    cell->Object().SetActive(false);
    cell->Object().Destroy();
  }
}

void ScrollListRecyclingSystem::Rebuild() {
  DestroyCells();
  _firstItem = 0;
  _firstRow = 0;
  PinKeepingSize(*_content, ContentAnchor(_isGrid));
  _cellBreadth = Extent(_content->Size(), _across) / static_cast<float>(_lines);
  // A 480 by 60 prototype in a vertical content 480 wide gives 60; with two lines the breadth is
  // 240 and the length 30.
  _cellLength = _cellBreadth * Extent(_prototypeCell.size, _along) / Extent(_prototypeCell.size, _across);
  CreateCellPool();
  FitContent();
}

void ScrollListRecyclingSystem::CreateCellPool() {
  const Template build = [this](SceneObject& cell) {
    auto& rect = cell.Add<UiRect>();
    rect.Pin(CellAnchor(_isGrid));
    rect.SetSize(glm::abs(_along) * _cellLength + glm::abs(_across) * _cellBreadth);
    _prototypeCell.build(cell);
  };
  for (int index = 0, size = PoolSizeFor(_dataSource->GetItemCount()); index < size; ++index) {
    Fill(*_cellPool.emplace_back(Instantiate(build, "Cell", &_content->Object()).Get<UiRect>()), index);
  }
}

int ScrollListRecyclingSystem::PoolSizeFor(int itemCount) const {
  if (_cellLength <= 0) return std::min(itemCount, MinPoolSize);
  const double rowsInView = Extent(_viewport->Size(), _along) / _cellLength;
  // However long the cells, there must be room to scroll a whole row out of the bounds, or none would be recycled.
  const double rows =
      std::max(std::ceil(rowsInView * MinPoolCoverage), std::floor(rowsInView * (1 + RecyclingThreshold)) + 2);
  // A viewport 600 high with cells of 60 shows 10 rows, so 15 are made, or 30 cells with two
  // lines. The cap at the item count comes before the cast, which keeps a huge figure within int.
  return static_cast<int>(std::min<double>(itemCount, std::max<double>(MinPoolSize, rows * _lines)));
}

ScrollListRecyclingSystem::Span ScrollListRecyclingSystem::RecyclableViewBounds() const {
  const Span view = SpanOf(*_viewport);
  const float threshold = (view.end - view.start) * RecyclingThreshold;
  return {view.start - threshold, view.end + threshold};
}

void ScrollListRecyclingSystem::RecycleForwards(Span bounds) {
  while (SpanOf(*_cellPool.front()).end < bounds.start && CurrentItemCount() < _dataSource->GetItemCount()) {
    _cellPool.push_back(_cellPool.front());
    _cellPool.pop_front();
    ++_firstItem;
    // The raised _firstItem already counts the moved cell: with 15 cells and the first item now 1,
    // it gets item 15.
    Fill(*_cellPool.back(), CurrentItemCount() - 1);
  }
}

void ScrollListRecyclingSystem::RecycleBackwards(Span bounds) {
  while (SpanOf(*_cellPool.back()).start > bounds.end && _firstItem > 0) {
    _cellPool.push_front(_cellPool.back());
    _cellPool.pop_back();
    --_firstItem;
    Fill(*_cellPool.front(), _firstItem);
  }
}

void ScrollListRecyclingSystem::Fill(UiRect& cell, int index) {
  Place(cell, index);
  Guarded([&] { _dataSource->SetCell(cell.Object(), index); });
}

void ScrollListRecyclingSystem::Place(UiRect& cell, int index) const {
  const int row = index / _lines - _firstRow;
  const int line = index % _lines;
  cell.SetAnchoredPosition(_along * _cellLength * static_cast<float>(row) +
                           _across * _cellBreadth * static_cast<float>(line));
}

Vec2 ScrollListRecyclingSystem::FitContent() {
  const int firstRow = _firstItem / _lines;
  // Rounded up for a part-filled last row: items 3 to 12 in two lines take rows 1 to 6, six in
  // all.
  const int rows = (CurrentItemCount() + _lines - 1) / _lines - firstRow;
  _content->SetSize(glm::abs(_along) * _cellLength * static_cast<float>(rows) + glm::abs(_across) * _content->Size());
  if (firstRow == _firstRow) return {0, 0};

  const Vec2 shift = _along * _cellLength * static_cast<float>(firstRow - std::exchange(_firstRow, firstRow));
  for (int i = 0; i < PoolSize(); ++i) Place(*_cellPool[i], _firstItem + i);
  // Placing the cells against the new first row moved them the opposite way by the same distance,
  // so the two cancel out on screen.
  _content->SetAnchoredPosition(_content->AnchoredPosition() + shift);
  return shift;
}

// Screen y grows upwards while later items lie lower, so the edges are negated and swapped: a rect
// from y 100 to 160 spans -160 to -100.
ScrollListRecyclingSystem::Span VerticalScrollListRecyclingSystem::SpanOf(const UiRect& rect) const {
  return {-UIExtension::MaxY(rect), -UIExtension::MinY(rect)};
}

ScrollListRecyclingSystem::Span HorizontalScrollListRecyclingSystem::SpanOf(const UiRect& rect) const {
  return {UIExtension::MinX(rect), UIExtension::MaxX(rect)};
}

}  // namespace Tarnic::UI
