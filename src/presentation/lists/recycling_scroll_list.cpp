/*
 * Checks and wires up the scroll view, then leaves the cells to a recycling system chosen by
 * direction. Initialize builds that system and subscribes to scrolling; from then on a change of
 * position passes the velocity to it and hands the shift it answers back to the drag.
 */
#include "presentation/lists/recycling_scroll_list.h"

#include <utility>

#include "framework/logging/tarn_log.h"
#include "presentation/theme/theme.h"

namespace Tarnic::UI {
namespace {

std::unique_ptr<ScrollListRecyclingSystem> CreateRecyclingSystem(EDirectionType direction) {
  if (direction == EDirectionType::Vertical) return std::make_unique<VerticalScrollListRecyclingSystem>();
  return std::make_unique<HorizontalScrollListRecyclingSystem>();
}

bool IsUsable(const CellPrototype& prototype) {
  return prototype.build && prototype.size.x > 0 && prototype.size.y > 0;
}

}  // namespace

void RecyclingScrollList::Initialize(const Ref<IScrollListDataSource>& dataSource) {
  if (!dataSource || !Content() || !Viewport() || !IsUsable(PrototypeCell)) {
    TarnLog::Error("A recycling list needs a data source, a content in a viewport and a prototype cell.", this);
    return;
  }

  ApplyDirection();
  SetVelocity({0, 0});
  // Cell sizes are worked out from the content and the viewport, so the layout must be up to date
  // before the system starts.
  GetRect().RebuildLayout();
  // Dropping the old system would not remove its cells, which are children of the content.
  if (_recyclingSystem) _recyclingSystem->DestroyCells();
  _recyclingSystem = CreateRecyclingSystem(Direction);
  _recyclingSystem->Initialize(PrototypeCell, *Viewport(), *Content(), dataSource, IsGrid, _segments);
  valueChanged.AddUnique(this, &RecyclingScrollList::OnValueChanged);
}

void RecyclingScrollList::RepaintItems() {
  if (_recyclingSystem) _recyclingSystem->RepaintItems();
}

void RecyclingScrollList::ApplyDirection() {
  SetDirections(Direction == EDirectionType::Horizontal, Direction == EDirectionType::Vertical);
}

void RecyclingScrollList::OnValueChanged(Vec2 /*normalizedPosition*/) {
  // When the content is shifted in mid-drag, the drag's starting point must move as far, or the
  // next step would undo the shift.
  ShiftDragStart(_recyclingSystem->OnValueChangedListener(Velocity()));
}

Theme::Element<RecyclingScrollList> AddRecyclingScrollList(const Theme::Node& parent, const std::string& name,
                                                           CellPrototype prototypeCell) {
  const Theme::Element list(Theme::AddNode(parent, name).Add<RecyclingScrollList>());
  const Theme::Element<> viewport = Theme::AddLayer(list, "Viewport").Clip();
  Theme::CatchTouches(viewport);
  list->SetContent(Theme::AddLayer(viewport, "Content"));
  list->PrototypeCell = std::move(prototypeCell);
  return list;
}

}  // namespace Tarnic::UI
