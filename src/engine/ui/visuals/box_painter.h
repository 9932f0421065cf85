#pragma once

#include "engine/ui/visuals/box_style.h"
#include "engine/ui/visuals/painter.h"

namespace Engine {

/// Paints a box as triangles whose edges fade over one pixel.
void PaintBox(Painter& painter, const Rect& area, const BoxStyle& style, Color tint);

/// Whether the point lies on the box's face, within its border.
[[nodiscard]] bool IsOnFace(const Rect& area, const BoxStyle& style, Vec2 point);

}  // namespace Engine
