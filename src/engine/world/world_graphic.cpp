/*
 * Sorts the listed graphics by order, then by depth, and lets each visible one draw itself.
 */
#include "engine/world/world_graphic.h"

#include <tuple>

#include "engine/scene/scene_object.h"
#include "engine/world/world_view.h"

namespace Engine {

void WorldGraphic::DrawAll(DrawList& list, const WorldView& view) {
  // A copy, so that sorting leaves the shared list in its own order.
  std::vector<WorldGraphic*> graphics = All();
  std::ranges::sort(graphics, {}, [&view](const WorldGraphic* graphic) {
    // The id settles ties, which keeps equal graphics from swapping between frames.
    return std::tuple(graphic->_order, -view.Depth(graphic->Object().Position()), graphic->Object().Id());
  });
  for (const WorldGraphic* graphic : graphics) {
    if (graphic->_color.a > 0) graphic->Draw(list, view);
  }
}

Vec2 WorldGraphic::PixelsPerLocalUnit(const WorldView& view) const {
  const Mat4& toWorld = Object().LocalToWorld();
  return Vec2(glm::length(toWorld[0]), glm::length(toWorld[1])) * view.pixelsPerUnit;
}

}  // namespace Engine
