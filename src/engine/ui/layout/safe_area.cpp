/*
 * Updates turn the safe area's pixels into anchor fractions, with screen sizes below 1 counted as
 * 1 to avoid dividing by zero.
 */
#include "engine/ui/layout/safe_area.h"

#include "engine/platform/platform.h"

namespace Engine {

void SafeArea::Update() {
  const ScreenFacts screen = GetPlatform().Screen();
  const Vec2 size = glm::max(screen.size, 1);
  GetRect().SetAnchors(screen.safeArea.min / size, screen.safeArea.max / size);
}

}  // namespace Engine
