#pragma once

#include <optional>

#include "presentation/lists/recycling_scroll_list.h"

namespace Tarnic::InGame::Editor::Console {

class LogSystem;

/// Feeds the console's displayed rows to the recycling list. It copies none of them, so a reload costs the same
/// however many there are.
class RecyclableScroller final : public Component, public UI::IScrollListDataSource {
 public:
  RecyclableScroller(const Ref<LogSystem>& console, const Ref<UI::RecyclingScrollList>& recyclingList);

  /// Fills the rows again, and leaves the reader where they are.
  void UpdateRecyclableScroller();
  /// Makes the next reload start from the first row.
  void Rewind() { _builtForSize.reset(); }

  [[nodiscard]] int GetItemCount() const override;
  void SetCell(SceneObject& cell, int index) override;

 private:
  void OnStart() override { UpdateRecyclableScroller(); }
  void FitRowsToWidth() const;

  Ref<LogSystem> _console;
  Ref<UI::RecyclingScrollList> _recyclingList;
  std::optional<Vec2> _builtForSize;
};

}  // namespace Tarnic::InGame::Editor::Console
