#include "editor/console/view/recyclable_scroller.h"

#include <utility>

#include "editor/console/log_system.h"

namespace Tarnic::InGame::Editor::Console {

RecyclableScroller::RecyclableScroller(const Ref<LogSystem>& console, const Ref<UI::RecyclingScrollList>& recyclingList)
    : _console(console), _recyclingList(recyclingList) {}

void RecyclableScroller::UpdateRecyclableScroller() {
  if (!IsActiveAndEnabled()) return;
  const Vec2 size = _recyclingList->GetRect().Size();
  if (std::exchange(_builtForSize, size) == size) return _recyclingList->RepaintItems();
  FitRowsToWidth();
  _recyclingList->Initialize(this);
}

/// The list keeps the width of its content and the shape of its cells, but a row is to span the console and keep its
/// height, also once the screen has turned.
void RecyclableScroller::FitRowsToWidth() const {
  _recyclingList->GetRect().RebuildLayout();
  const float width = _recyclingList->Viewport()->Size().x;
  if (width <= 0) return;
  UiRect& content = *_recyclingList->Content();
  content.SetSize({width, content.Size().y});
  _recyclingList->PrototypeCell.size.x = width;
}

int RecyclableScroller::GetItemCount() const { return _console ? _console->GetDisplayedLogsIntCount() : 0; }

void RecyclableScroller::SetCell(SceneObject& cell, int index) {
  const LogTemplateContainer& row = _console->GetDisplayedLog(index);
  cell.Get<CellScript>()->ConfigureLogCell(
      {row.logType, row.shortDescription, std::to_string(row.id), row.isBackgroundActive});
}

}  // namespace Tarnic::InGame::Editor::Console
