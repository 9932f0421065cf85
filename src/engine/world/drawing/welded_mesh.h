#pragma once

#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "engine/geometry/mesh.h"
#include "engine/graphics/image.h"

namespace Engine {

/// A corner as the model shader reads it: `limbAndTint` holds an index into `Mesh::limbs` and a `Tint`.
struct WeldedVertex {
  Vec3 position;
  Vec3 normal;
  Pixel color;
  glm::u16vec2 limbAndTint;
};

/// A mesh for flat shading, in which a triangle takes its normal and colour from its last corner alone. Its other
/// corners are shared with neighbouring faces, which leaves the vertex shader less than half the work.
struct WeldedMesh {
  std::vector<WeldedVertex> vertices;
  std::vector<std::uint32_t> indices;
};

[[nodiscard]] WeldedMesh Weld(const Mesh& mesh);

}  // namespace Engine
