/*
 * Tests each corner of a rect against the screen's pixel rectangle; the visibility helpers compare
 * the resulting count, 0 to 4, with its two ends.
 */
#include "framework/components/ui_rect_extensions.h"

#include <algorithm>

#include "engine/platform/platform.h"

namespace Tarnic::Extensions::KelvoUiRectExtensions {

int CountCornersVisibleFrom(const UiRect* rect) {
  if (!rect) return 0;
  const Rect screen{{0, 0}, GetPlatform().Screen().size};
  return static_cast<int>(
      std::ranges::count_if(rect->WorldCorners(), [&](Vec2 corner) { return screen.Contains(corner); }));
}

}  // namespace Tarnic::Extensions::KelvoUiRectExtensions
