#pragma once

#include <vector>

#include "engine/ui/ui_rect.h"

namespace Engine {

/// Applies layout groups and size fitting: first all widths, then the heights, which wrapped text makes depend on them.
/// It only ever visits trees in which something has changed.
class LayoutPass final : public Owner {
 public:
  LayoutPass();

  /// Notes that the rect's size, content or hints have changed.
  void Request(UiRect& rect);
  void RunRequested();

  /// Lays out what is under the rect, and the groups that it is part of.
  void Run(UiRect& rect);
  [[nodiscard]] bool IsRunning() const { return _isRunning; }

 private:
  std::vector<Ref<UiRect>> _requested;
  bool _isRunning = false;
};

}  // namespace Engine
