#pragma once

#include <span>

#include "engine/geometry/mesh.h"
#include "engine/geometry/shapes.h"

namespace Engine {

/// Where a piece goes: it is scaled, then turned, then moved.
struct Placement {
  Vec3 at{0.0f};
  Vec3 turn{0.0f};  ///< Degrees, as for `FromEuler`.
  Vec3 scale{1.0f};

  [[nodiscard]] Mat4 Matrix() const;
};

/// Assembles one mesh from shapes and other meshes:
///
///     MeshBuilder builder;
///     builder.Add(Shapes::Ribbon(path, 2), PaletteColor("path"), {.at = {0, 0.01, 0}});
///     builder.Add(*FindModel("tree"), {.at = {3, 0, 1}, .turn = {0, 40, 0}});
///     auto mesh = std::make_shared<const Mesh>(builder.Build());
class MeshBuilder {
 public:
  MeshBuilder& Add(const Shape& shape, Color color, const Placement& placement = {});
  /// Adds the mesh at rest: its limbs no longer move.
  MeshBuilder& Add(const Mesh& mesh, const Placement& placement = {});
  /// Adds one flat, convex face; one without an area is left out. Throws beyond `Mesh::kMaxLimbs` different limbs.
  MeshBuilder& AddFace(std::span<const Vec3> corners, Color color, Tint tint = Tint::None, const Limb& limb = {});

  /// Hands over the mesh and starts an empty one.
  [[nodiscard]] Mesh Build();

 private:
  [[nodiscard]] std::uint8_t IndexOf(const Limb& limb);

  Mesh _mesh;
};

}  // namespace Engine
