#include "editor/console/view/recyclable_scroller.h"

#include <utility>

#include "editor/console/log_system.h"

namespace Tarnic::InGame::Editor::Console {

RecyclableScroller::RecyclableScroller(const Ref<LogSystem>& console, const Ref<UI::RecyclingScrollList>& recyclingList)
    : _console(console), _recyclingList(recyclingList) {}

void RecyclableScroller::UpdateRecyclableScroller() {
  if (!IsActiveAndEnabled()) return;
  const Vec2 size = _recyclingList->GetRect().Size();
  if (std::exchange(_builtForSize, size) == size) {
    _recyclingList->RepaintItems();
  } else {
    _recyclingList->Initialize(this);
  }
}

int RecyclableScroller::GetItemCount() const { return _console ? _console->GetDisplayedLogsIntCount() : 0; }

void RecyclableScroller::SetCell(SceneObject& cell, int index) {
  const LogTemplateContainer& row = _console->GetDisplayedLog(index);
  cell.Get<CellScript>()->ConfigureLogCell(
      {row.logType, row.shortDescription, std::to_string(row.id), row.isBackgroundActive});
}

}  // namespace Tarnic::InGame::Editor::Console
