#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// An outline on the ground, of any winding and not necessarily convex. A point is (x, z).
using GroundShape = std::vector<Vec2>;

namespace GroundShapes {

/// `degrees` turns it as the same angle about y turns an object.
[[nodiscard]] GroundShape Box(Vec2 center, Vec2 size, float degrees = 0);
[[nodiscard]] GroundShape Box(const Rect& rect);
[[nodiscard]] GroundShape Disc(Vec2 center, float radius);
/// A straight strip that reaches half its width past both ends, so that strips join up.
[[nodiscard]] GroundShape Strip(Vec2 from, Vec2 to, float width);

}  // namespace GroundShapes

/// Level ground to bake a navigation mesh from. Shapes are painted in order: an obstacle cuts into the floors before
/// it, and a later floor, such as a bridge, opens it again.
struct NavGeometry {
  struct Patch {
    GroundShape shape;
    bool isWalkable;
  };

  void AddFloor(GroundShape shape) { patches.push_back({std::move(shape), true}); }
  void AddObstacle(GroundShape shape) { patches.push_back({std::move(shape), false}); }

  std::vector<Patch> patches;
  /// The y at which agents walk.
  float height = 0;
  /// How far agents keep from every edge, rounded up to whole cells.
  float agentRadius = 0.25f;
  /// The grain of the bake: a thinner obstacle may be missed. Halving it makes baking four times slower.
  float cellSize = 0.25f;
};

}  // namespace Engine
