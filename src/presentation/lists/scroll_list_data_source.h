#pragma once

#include "engine/scene/templates.h"
#include "framework/prelude.h"

namespace Tarnic::UI {

/// What a recycling list shows. Implement it on an `Owner`, usually the component that holds the items.
class IScrollListDataSource {
 public:
  virtual ~IScrollListDataSource() = default;

  [[nodiscard]] virtual int GetItemCount() const = 0;
  /// Fills a cell, new or used before, with an item. The index is always below the count. It must leave the list alone.
  virtual void SetCell(SceneObject& cell, int index) = 0;
};

/// What the cells of a recycling list are made from.
struct CellPrototype {
  /// Only its proportions count: a cell fills its line.
  Vec2 size{100, 100};
  /// Builds a cell on an object that already has its rect.
  Template build;
};

}  // namespace Tarnic::UI
