#pragma once

#include "engine/ui/ui_rect.h"
#include "framework/prelude.h"

/// The edges of a rect, in screen pixels.
namespace Tarnic::UI::UIExtension {

[[nodiscard]] inline float MinX(const UiRect& rect) { return rect.WorldCorners()[0].x; }
[[nodiscard]] inline float MaxX(const UiRect& rect) { return rect.WorldCorners()[2].x; }
[[nodiscard]] inline float MinY(const UiRect& rect) { return rect.WorldCorners()[0].y; }
[[nodiscard]] inline float MaxY(const UiRect& rect) { return rect.WorldCorners()[1].y; }

}  // namespace Tarnic::UI::UIExtension
