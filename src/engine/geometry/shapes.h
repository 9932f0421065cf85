#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// One flat, convex side of a shape, wound like the triangles of a `Mesh`.
struct Face {
  std::vector<Vec3> corners;
  int band = 0;    ///< Its place along the shape, from the bottom or the start.
  int stripe = 0;  ///< Its place around the shape.

  /// It still faces outwards after a mirroring.
  void Transform(const Mat4& matrix);
};

/// The outward direction of a face with those corners; zero when it has no area.
[[nodiscard]] Vec3 NormalOf(std::span<const Vec3> corners);

using Shape = std::vector<Face>;

/// The primitives that meshes are assembled from. Solids stand on the origin, except a ball, which is centred on it.
/// Flat shapes lie at y = 0 and face up; their points are (x, z).
namespace Shapes {

/// A joint of a tube.
struct Joint {
  Vec3 position{0.0f};
  float radius = 0.0f;
};

/// `taper` scales the top in x and z: (0, 1) makes a gabled roof. `bevel` cuts that much off every edge.
[[nodiscard]] Shape Box(Vec3 size, Vec2 taper = Vec2(1.0f), float bevel = 0.0f);
[[nodiscard]] Shape Ball(Vec3 size, int sides, int bands);
[[nodiscard]] Shape Dome(Vec3 size, int sides, int bands);
/// `taper` scales the top: 0 makes a cone.
[[nodiscard]] Shape Cylinder(Vec3 size, int sides, Vec2 taper = Vec2(1.0f));
/// Turns a profile of (radius, y) points about the y axis. Listed bottom up, the profile faces outwards.
[[nodiscard]] Shape Lathe(std::span<const Vec2> profile, int sides);
/// A neck, tail or branch through two or more joints.
[[nodiscard]] Shape Tube(std::span<const Joint> joints, int sides);
/// Fills an outline that may be concave but must not cross itself; with a height it is a prism.
[[nodiscard]] Shape Polygon(std::span<const Vec2> outline, float height = 0.0f);
[[nodiscard]] Shape Disc(Vec2 size, int sides);
/// A flat strip along a line, with mitred corners: a path, a kerb, a stream.
[[nodiscard]] Shape Ribbon(std::span<const Vec2> line, float width, bool closed = false);

/// Outlines to give to `Polygon` and `Ribbon`, centred on the origin.
[[nodiscard]] std::vector<Vec2> Ellipse(Vec2 size, int sides);
[[nodiscard]] std::vector<Vec2> RoundedRectangle(Vec2 size, float radius, int cornerSteps = 4);

}  // namespace Shapes
}  // namespace Engine
