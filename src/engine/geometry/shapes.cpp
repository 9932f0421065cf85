/*
 * Builds primitives as lists of flat faces. A solid is a stack of cross-sections: an outline
 * becomes rings, `Walls` joins neighbouring rings, and `Loft`, or `Polygon` itself, closes the
 * ends. Rings run from +z towards +x and stack upwards, which is what makes the faces point
 * outwards, so a new shape has to keep to that order. `AddFace` drops repeated corners, and the
 * shapes rely on this where a ring shrinks to a point.
 */
#include "engine/geometry/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

void Face::Transform(const Mat4& matrix) {
  for (Vec3& corner : corners) corner = Vec3(matrix * Vec4(corner, 1));
  // A mirroring turns the winding round, and the normal with it; reversing the corners turns both
  // back.
  if (glm::determinant(matrix) < 0) std::ranges::reverse(corners);
}

Vec3 NormalOf(std::span<const Vec3> corners) {
  constexpr float kLeastArea = 1e-8f;
  Vec3 sum(0);
  // Summing a fan of triangles gives a vector twice as long as the area, even when the first three
  // corners lie on one line.
  for (std::size_t i = 2; i < corners.size(); ++i)
    sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  return glm::length(sum) > kLeastArea ? glm::normalize(sum) : Vec3(0);
}

namespace Shapes {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTiny = 1e-5f;

/// A cross-section. Seen from above it runs from +z towards +x.
using Ring = std::vector<Vec3>;

float Fraction(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }

Ring RingAt(std::span<const Vec2> outline, float y, Vec2 scale = Vec2(1.0f)) {
  Ring ring;
  for (const Vec2& point : outline) ring.emplace_back(point.x * scale.x, y, point.y * scale.y);
  return ring;
}

/// Adds a face without its repeated corners, unless nothing is left of it.
void AddFace(Shape& shape, Face face) {
  const auto same = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < kTiny; };
  auto& corners = face.corners;
  corners.erase(std::unique(corners.begin(), corners.end(), same), corners.end());
  // `unique` compares neighbours only. A wall between two equal rings goes from {a, b, b, a} to
  // {a, b, a} and here to {a, b}, which is then left out.
  if (corners.size() > 1 && same(corners.front(), corners.back())) corners.pop_back();
  if (corners.size() >= 3) shape.push_back(std::move(face));
}

// The rings must have the same number of corners, because both are read with one index.
Shape Walls(const std::vector<Ring>& rings) {
  Shape shape;
  for (std::size_t band = 0; band + 1 < rings.size(); ++band) {
    const Ring& low = rings[band];
    const Ring& high = rings[band + 1];
    for (std::size_t i = 0; i < low.size(); ++i) {
      const std::size_t next = (i + 1) % low.size();
      AddFace(shape, {{low[i], low[next], high[next], high[i]}, static_cast<int>(band), static_cast<int>(i)});
    }
  }
  return shape;
}

/// Joins convex rings of equal length and closes both ends.
Shape Loft(const std::vector<Ring>& rings) {
  if (rings.size() < 2) return {};
  Shape shape = Walls(rings);
  // Reversed, so that the lower end faces down.
  AddFace(shape, {Ring(rings.front().rbegin(), rings.front().rend())});
  // The upper end shares the last wall band: with 4 rings the walls are bands 0 to 2, and the end
  // is 2 as well.
  AddFace(shape, {rings.back(), static_cast<int>(rings.size()) - 2});
  return shape;
}

std::vector<Vec2> Octagon(Vec2 half, float cut) {
  // Without a cut the corners come in equal pairs. There are still eight, so the ring can be
  // lofted with a cut one, and `AddFace` removes the doubles.
  const Vec2 in = half - cut;
  return {{-in.x, half.y}, {in.x, half.y},   {half.x, in.y},   {half.x, -in.y},
          {in.x, -half.y}, {-in.x, -half.y}, {-half.x, -in.y}, {-half.x, in.y}};
}

Shape Turned(std::span<const Vec2> profile, Vec2 size, int sides) {
  const std::vector<Vec2> outline = Ellipse(size, sides);
  std::vector<Ring> rings;
  for (const Vec2& point : profile) rings.push_back(RingAt(outline, point.y, Vec2(point.x)));
  return Loft(rings);
}

/// The slice of an ellipsoid from a latitude up to its pole.
Shape Cap(Vec2 size, float poleHeight, float fromLatitude, int sides, int bands) {
  std::vector<Vec2> profile;
  for (int i = 0; i <= bands; ++i) {
    const float latitude = std::lerp(fromLatitude, kPi / 2, Fraction(i, bands));
    profile.emplace_back(std::cos(latitude), std::sin(latitude) * poleHeight);
  }
  return Turned(profile, size, sides);
}

/// Positive when the corner turns the way that a ring does.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y); }

std::vector<Vec2> InRingOrder(std::span<const Vec2> outline) {
  float area = 0.0f;
  for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
  std::vector<Vec2> points(outline.begin(), outline.end());
  if (area < 0.0f) std::ranges::reverse(points);
  return points;
}

/// Cuts ears off an outline in ring order until none is left.
std::vector<std::vector<Vec2>> Triangulate(std::vector<Vec2> points) {
  std::vector<std::vector<Vec2>> triangles;
  for (std::size_t i = 0; points.size() >= 3 && i < points.size();) {
    const Vec2 a = points[(i + points.size() - 1) % points.size()];
    const Vec2 b = points[i];
    const Vec2 c = points[(i + 1) % points.size()];
    const auto inside = [&](Vec2 p) {
      return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
    };
    // The corner at b is no ear if it is concave or if another point lies in or on the triangle.
    // When no ear is left, i reaches the end, so the loop stops even for an outline that crosses
    // itself.
    if (Turn(a, b, c) < 0.0f || std::ranges::any_of(points, inside)) {
      ++i;
      continue;
    }
    triangles.push_back({a, b, c});
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
    // A cut can turn an earlier corner into an ear, so the search starts over.
    i = 0;
  }
  return triangles;
}

template <typename Vector>
Vector DirectionOr(Vector vector, Vector fallback) {
  return glm::length(vector) > kTiny ? glm::normalize(vector) : fallback;
}

}  // namespace

Shape Box(Vec3 size, Vec2 taper, float bevel) {
  const Vec2 half(size.x / 2, size.z / 2);
  const auto ring = [&](float y, float inset, float cut) {
    return RingAt(Octagon(half - inset, cut), y, glm::mix(Vec2(1.0f), taper, size.y > 0.0f ? y / size.y : 1.0f));
  };
  // Keeps the insets from passing the middle: a box of (2, 1, 4) with a bevel of 0.8 gets min(0.8,
  // 1, 2, 0.5) = 0.5.
  bevel = std::min({bevel, half.x, half.y, size.y / 2});
  if (bevel <= 0.0f) return Loft({ring(0, 0, 0), ring(size.y, 0, 0)});
  return Loft({ring(0, bevel, 0), ring(bevel, 0, bevel), ring(size.y - bevel, 0, bevel), ring(size.y, bevel, 0)});
}

Shape Ball(Vec3 size, int sides, int bands) { return Cap({size.x, size.z}, size.y / 2, -kPi / 2, sides, bands); }

Shape Dome(Vec3 size, int sides, int bands) { return Cap({size.x, size.z}, size.y, 0.0f, sides, bands); }

Shape Cylinder(Vec3 size, int sides, Vec2 taper) {
  const std::vector<Vec2> outline = Ellipse({size.x, size.z}, sides);
  return Loft({RingAt(outline, 0), RingAt(outline, size.y, taper)});
}

// An outline of size 2 has radius 1, so the profile's x is the radius itself.
Shape Lathe(std::span<const Vec2> profile, int sides) { return Turned(profile, Vec2(2.0f), sides); }

Shape Tube(std::span<const Joint> joints, int sides) {
  const std::vector<Vec2> circle = Ellipse(Vec2(2.0f), sides);
  std::vector<Ring> rings;
  Vec3 across(1, 0, 0);  // carried from joint to joint, so that the tube does not twist
  for (std::size_t i = 0; i < joints.size(); ++i) {
    const Vec3 here = joints[i].position;
    const Vec3 in = DirectionOr(here - joints[i > 0 ? i - 1 : i].position, Vec3(0.0f));
    const Vec3 out = DirectionOr(joints[std::min(i + 1, joints.size() - 1)].position - here, Vec3(0.0f));
    const Vec3 along = DirectionOr(in + out, Vec3(0, 1, 0));
    // Takes out the part of `across` that runs along the tube. If nothing is left, as when a tube
    // starts along +x, the fallback gives (0, -1, 0).
    across = DirectionOr(across - along * glm::dot(across, along), Vec3(along.y, -along.x, 0));
    const Vec3 ahead = glm::cross(across, along);

    Ring& ring = rings.emplace_back();
    for (const Vec2& point : circle) ring.push_back(here + (across * point.x + ahead * point.y) * joints[i].radius);
  }
  return Loft(rings);
}

Shape Polygon(std::span<const Vec2> outline, float height) {
  const std::vector<Vec2> points = InRingOrder(outline);
  Shape shape = Walls({RingAt(points, 0.0f), RingAt(points, height)});
  for (std::vector<Vec2>& triangle : Triangulate(points)) {
    AddFace(shape, {RingAt(triangle, height), 1});
    std::ranges::reverse(triangle);
    if (height > 0.0f) AddFace(shape, {RingAt(triangle, 0.0f), 1});
  }
  return shape;
}

Shape Disc(Vec2 size, int sides) { return {Face{RingAt(Ellipse(size, sides), 0.0f)}}; }

Shape Ribbon(std::span<const Vec2> line, float width, bool closed) {
  constexpr float kSharpestMitre = 0.4f;  // a hairpin would otherwise shoot far out
  const std::size_t count = line.size();
  if (count < 2) return {};

  std::vector<Ring> edges(2);
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 before = closed || i > 0 ? line[(i + count - 1) % count] : line[i];
    const Vec2 after = closed || i + 1 < count ? line[(i + 1) % count] : line[i];
    const Vec2 in = DirectionOr(line[i] - before, DirectionOr(after - line[i], Vec2(1, 0)));
    const Vec2 along = DirectionOr(in + DirectionOr(after - line[i], in), in);
    // The mitre grows with 1 / cos of half the turn: at a right angle with width 1 the offset is
    // 0.5 / 0.707 = 0.707. The limit holds it to 0.5 / 0.4 = 1.25.
    const Vec2 side = Vec2(-along.y, along.x) * (width / 2 / std::max(glm::dot(along, in), kSharpestMitre));
    edges[0].emplace_back(line[i].x + side.x, 0.0f, line[i].y + side.y);
    edges[1].emplace_back(line[i].x - side.x, 0.0f, line[i].y - side.y);
  }
  Shape shape = Walls(edges);
  // `Walls` joins the last point back to the first. With 3 points that is stripe 2, which an open
  // line must lose.
  if (!closed) std::erase_if(shape, [&](const Face& face) { return face.stripe == static_cast<int>(count) - 1; });
  return shape;
}

std::vector<Vec2> Ellipse(Vec2 size, int sides) {
  std::vector<Vec2> outline;
  for (int i = 0; i < sides; ++i) {
    // With 4 sides the first two corners are at -45 and 45 degrees. Corners lie on the ellipse, so
    // at size 2 those sides are only 0.707 from the centre.
    const float angle = kPi * Fraction(2 * i - 1, sides);  // a flat side faces +z
    outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * size / 2.0f);
  }
  return outline;
}

std::vector<Vec2> RoundedRectangle(Vec2 size, float radius, int cornerSteps) {
  const Vec2 corners[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
  std::vector<Vec2> outline;
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= cornerSteps; ++step) {
      // `cornerSteps` must be at least 1, as it divides here. A corner adds one point more than
      // its steps, which makes 20 in all for the default of 4.
      const float angle = kPi / 2 * Fraction(corner * cornerSteps + step, cornerSteps);
      outline.push_back(corners[corner] * (size / 2.0f - radius) + Vec2(std::sin(angle), std::cos(angle)) * radius);
    }
  }
  return outline;
}

}  // namespace Shapes
}  // namespace Engine
