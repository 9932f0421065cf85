#pragma once

#include <deque>

#include "engine/ui/ui_rect.h"
#include "presentation/lists/scroll_list_data_source.h"

namespace Tarnic::UI {

/// Shows a run of consecutive items in a small pool of cells, and moves that run along as the content scrolls.
/// Items fill rows of `lines` cells that follow each other along the scroll axis; in a horizontal list a "row" stands
/// upright. The content is only as long as the rows that have cells.
class ScrollListRecyclingSystem {
 public:
  static constexpr int MinPoolSize = 10;
  /// In lengths of the viewport: what the cells cover, and how far beyond it a cell must be to be recycled.
  static constexpr float MinPoolCoverage = 1.5f;
  static constexpr float RecyclingThreshold = 0.2f;

  virtual ~ScrollListRecyclingSystem() = default;

  /// Builds the pool, from the first item.
  void Initialize(CellPrototype prototypeCell, UiRect& viewport, UiRect& content, Ref<IScrollListDataSource> dataSource,
                  bool isGrid, int lines);
  /// Recycles the cells that the content's movement has left behind, and answers how far that shifted the content.
  Vec2 OnValueChangedListener(Vec2 velocity);
  /// Fills every cell again. The pool is built anew when it no longer suits the number of items.
  void RepaintItems();
  void DestroyCells();

 protected:
  /// A stretch of the scroll axis in screen pixels, counted in the direction of later items.
  struct Span {
    float start;
    float end;
  };

  /// `along` leads from one row to the next and `across` from one line to the next.
  ScrollListRecyclingSystem(Vec2 along, Vec2 across) : _along(along), _across(across) {}

  [[nodiscard]] virtual Span SpanOf(const UiRect& rect) const = 0;
  /// The anchor and pivot of the content, and of the cells in it.
  [[nodiscard]] virtual Vec2 ContentAnchor(bool isGrid) const = 0;
  [[nodiscard]] virtual Vec2 CellAnchor(bool isGrid) const = 0;

 private:
  void Rebuild();
  void CreateCellPool();
  [[nodiscard]] int PoolSizeFor(int itemCount) const;
  [[nodiscard]] Span RecyclableViewBounds() const;
  void RecycleForwards(Span bounds);
  void RecycleBackwards(Span bounds);
  void Fill(UiRect& cell, int index);
  void Place(UiRect& cell, int index) const;
  /// Makes the first cell's row the content's first, with no visible movement, and answers the content's shift.
  Vec2 FitContent();

  [[nodiscard]] int PoolSize() const { return static_cast<int>(_cellPool.size()); }
  /// One past the item of the last cell.
  [[nodiscard]] int CurrentItemCount() const { return _firstItem + PoolSize(); }

  Vec2 _along;
  Vec2 _across;
  CellPrototype _prototypeCell;
  Ref<UiRect> _viewport;
  Ref<UiRect> _content;
  Ref<IScrollListDataSource> _dataSource;
  bool _isGrid = false;
  int _lines = 1;

  /// In the order of their items.
  std::deque<Ref<UiRect>> _cellPool;
  float _cellLength = 0;
  float _cellBreadth = 0;
  int _firstItem = 0;
  /// The row at the start of the content.
  int _firstRow = 0;
  bool _recycling = false;
};

/// Items run downwards.
class VerticalScrollListRecyclingSystem final : public ScrollListRecyclingSystem {
 public:
  VerticalScrollListRecyclingSystem() : ScrollListRecyclingSystem({0, -1}, {1, 0}) {}

 private:
  [[nodiscard]] Span SpanOf(const UiRect& rect) const override;
  [[nodiscard]] Vec2 ContentAnchor(bool /*isGrid*/) const override { return {0.5f, 1}; }
  [[nodiscard]] Vec2 CellAnchor(bool isGrid) const override { return {isGrid ? 0 : 0.5f, 1}; }
};

/// Items run to the right.
class HorizontalScrollListRecyclingSystem final : public ScrollListRecyclingSystem {
 public:
  HorizontalScrollListRecyclingSystem() : ScrollListRecyclingSystem({1, 0}, {0, -1}) {}

 private:
  [[nodiscard]] Span SpanOf(const UiRect& rect) const override;
  [[nodiscard]] Vec2 ContentAnchor(bool isGrid) const override { return {0, isGrid ? 1 : 0.5f}; }
  [[nodiscard]] Vec2 CellAnchor(bool isGrid) const override { return ContentAnchor(isGrid); }
};

}  // namespace Tarnic::UI
