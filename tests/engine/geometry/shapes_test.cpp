/*
 * Measures shapes by summing over their triangles. Solids are compared with their exact volume,
 * flat shapes with the area they show from above, and both sums change when a face is missing or
 * turned round. Each solid is also mirrored, once while it is added as a shape and once as a
 * finished mesh.
 */
#include "engine/geometry/shapes.h"

#include <gtest/gtest.h>

#include <numbers>

#include "engine/geometry/mesh_builder.h"

namespace Engine {
namespace {

Mesh MeshOf(const Shape& shape, const Placement& placement = {}) {
  return MeshBuilder().Add(shape, Color::White(), placement).Build();
}

// Hands each triangle to the measure as its first corner and its cross product, whose length is
// twice the area and whose direction follows the winding. It also checks that the stored normal at
// the first corner does not oppose that direction.
template <class Measure>
float SumOverTriangles(const Mesh& mesh, Measure measure) {
  float sum = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](std::size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
    const Vec3 doubleArea = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    EXPECT_GE(glm::dot(doubleArea, mesh.vertices[mesh.indices[i]].normal), 0) << "normal against winding";
    sum += measure(corner(0), doubleArea);
  }
  return sum;
}

/// Right only for a closed surface whose faces all look outwards.
float Volume(const Mesh& mesh) {
  // Each triangle spans a signed tetrahedron with the origin. Shifting the corners by 5 changes
  // nothing for a closed surface, as its area vectors cancel, but spoils the sum when a face is
  // missing.
  return SumOverTriangles(mesh, [](Vec3 corner, Vec3 doubleArea) { return glm::dot(corner + 5.0f, doubleArea) / 6; });
}

float UpwardArea(const Mesh& mesh) {
  // Faces that look down count as negative, so a flipped triangle lowers the sum.
  return SumOverTriangles(mesh, [](Vec3, Vec3 doubleArea) { return doubleArea.y / 2; });
}

constexpr float kPi = std::numbers::pi_v<float>;
// Area 4: a foot of 2 by 1 and a stem of 1 by 2. Extruded by 2 it gives the prism's volume of 8.
const std::vector<Vec2> kLetterL = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

TEST(Shapes, SolidsAreClosedAndFaceOutwardsAlsoWhenMirrored) {
  const Shapes::Joint alongX[] = {{{0, 0, 0}, 1}, {{1, 0, 0}, 1}, {{3, 0, 0}, 1}};
  const Vec2 spindle[] = {{0, 0}, {1, 1}, {0, 2}};
  const struct {
    const char* name;
    Shape shape;
    float volume;
  } cases[] = {{"box", Shapes::Box({1, 2, 3}), 6},
               {"roof", Shapes::Box({1, 2, 3}, {0, 1}), 3},
               {"bevelled box", Shapes::Box(Vec3(2), Vec2(1), 0.2f), 7.56f},
               {"ball", Shapes::Ball(Vec3(2), 48, 24), 4 * kPi / 3},
               {"dome", Shapes::Dome({2, 1, 2}, 48, 12), 2 * kPi / 3},
               {"cone", Shapes::Cylinder({2, 3, 2}, 48, Vec2(0)), kPi},
               {"lathe", Shapes::Lathe(spindle, 48), 2 * kPi / 3},
               {"tube", Shapes::Tube(alongX, 48), 3 * kPi},
               {"prism", Shapes::Polygon(kLetterL, 2), 8}};
  // A negative scale reverses the winding, so the triangles must be turned back or the volume
  // would come out negative.
  const Placement mirrored{.scale = {-1, 1, 1}};
  for (const auto& c : cases) {
    // One percent leaves room for round solids, which 48 flat sides fill slightly less than fully.
    EXPECT_NEAR(Volume(MeshOf(c.shape)), c.volume, c.volume / 100) << c.name;
    EXPECT_NEAR(Volume(MeshOf(c.shape, mirrored)), c.volume, c.volume / 100) << c.name;
    EXPECT_NEAR(Volume(MeshBuilder().Add(MeshOf(c.shape), mirrored).Build()), c.volume, c.volume / 100) << c.name;
  }
}

TEST(Shapes, FlatShapesFaceUpAndCoverTheirOutline) {
  const std::vector<Vec2> backwards(kLetterL.rbegin(), kLetterL.rend());
  const Vec2 square[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  EXPECT_NEAR(UpwardArea(MeshOf(Shapes::Polygon(kLetterL))), 4, 1e-4);
  EXPECT_NEAR(UpwardArea(MeshOf(Shapes::Polygon(backwards))), 4, 1e-4);
  EXPECT_NEAR(UpwardArea(MeshOf(Shapes::Polygon(Shapes::RoundedRectangle({4, 2}, 1, 16)))), 4 + kPi, 0.02);
  EXPECT_NEAR(UpwardArea(MeshOf(Shapes::Disc({2, 2}, 48))), kPi, 0.02);
  // An open ribbon follows three sides of length 4 at width 1. Closing it adds the fourth: 16.
  EXPECT_NEAR(UpwardArea(MeshOf(Shapes::Ribbon(square, 1))), 12, 1e-4);
  EXPECT_NEAR(UpwardArea(MeshOf(Shapes::Ribbon(square, 1, true))), 16, 1e-4);
}

}  // namespace
}  // namespace Engine
