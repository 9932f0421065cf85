#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "engine/ui/widgets/scroll_view.h"
#include "presentation/lists/scroll_list_recycling_system.h"
#include "presentation/theme/element.h"

namespace Tarnic::UI {

enum class EDirectionType { Vertical, Horizontal };

/// A scroll view that shows any number of items with only as many cells as cover it and a margin.
///
///     _list = AddRecyclingScrollList(panel, "Rows", {.size = {480, 60}, .build = BuildRow}).Flex();
///     _list->Initialize(this);  // once it has its size and the items are ready
class RecyclingScrollList final : public ScrollView {
 public:
  /// Builds the cells, in place of any earlier ones, and shows the first items.
  void Initialize(const Ref<IScrollListDataSource>& dataSource);
  /// Fills the cells again after the items have changed.
  void RepaintItems();

  /// A grid's number of lines, at least 2: its columns when vertical, its rows when horizontal.
  [[nodiscard]] int Segments() const { return _segments; }
  void SetSegments(int segments) { _segments = std::max(segments, kMinSegments); }

  bool IsGrid = false;
  EDirectionType Direction = EDirectionType::Vertical;
  CellPrototype PrototypeCell;

 private:
  static constexpr int kMinSegments = 2;

  void OnStart() override { ApplyDirection(); }
  void ApplyDirection();
  void OnValueChanged(Vec2 normalizedPosition);

  int _segments = kMinSegments;
  std::unique_ptr<ScrollListRecyclingSystem> _recyclingSystem;
};

/// A list with a clipping viewport and no bar, which could only show the position within the pool. Give it a size.
Theme::Element<RecyclingScrollList> AddRecyclingScrollList(const Theme::Node& parent, const std::string& name,
                                                           CellPrototype prototypeCell);

}  // namespace Tarnic::UI
