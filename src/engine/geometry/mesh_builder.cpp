/*
 * Gathers shapes, meshes and single faces into one mesh, which `Build` hands over. Faces get
 * vertices of their own, so that each can have its own flat normal, while an added mesh keeps its
 * vertices and has its indices shifted.
 */
#include "engine/geometry/mesh_builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>
#include <utility>

namespace Engine {

Mat4 Placement::Matrix() const {
  // Applies from right to left: scale, then turn, then move.
  return glm::scale(glm::translate(Mat4(1), at) * glm::mat4_cast(FromEuler(turn)), scale);
}

MeshBuilder& MeshBuilder::Add(const Shape& shape, Color color, const Placement& placement) {
  const Mat4 matrix = placement.Matrix();
  for (Face face : shape) {
    face.Transform(matrix);
    AddFace(face.corners, color);
  }
  return *this;
}

MeshBuilder& MeshBuilder::Add(const Mesh& mesh, const Placement& placement) {
  const Mat4 matrix = placement.Matrix();
  // The inverse transpose keeps normals upright on the surface under uneven scaling. It needs a
  // scale without zeros.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
  const bool mirrors = glm::determinant(matrix) < 0;

  const auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
  for (const MeshVertex& vertex : mesh.vertices) {
    _mesh.vertices.push_back({Vec3(matrix * Vec4(vertex.position, 1)), glm::normalize(normalMatrix * vertex.normal),
                              vertex.color, vertex.tint});
  }
  // Mirroring turns the triangles inside out. Reading the indices backwards, a b c as c b a, makes
  // them face outwards again.
  for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
    _mesh.indices.push_back(first + mesh.indices[mirrors ? mesh.indices.size() - 1 - i : i]);
  }
  return *this;
}

MeshBuilder& MeshBuilder::AddFace(std::span<const Vec3> corners, Color color, Tint tint, const Limb& limb) {
  const Vec3 normal = NormalOf(corners);
  // A face without a normal adds nothing, not even its limb.
  if (normal == Vec3(0)) return *this;

  const std::uint8_t limbIndex = IndexOf(limb);
  const auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
  for (const Vec3& corner : corners) _mesh.vertices.push_back({corner, normal, color, tint, limbIndex});
  // A fan around the first corner: four corners give 0 1 2 and 0 2 3.
  for (std::uint32_t i = 2; i < corners.size(); ++i) {
    _mesh.indices.insert(_mesh.indices.end(), {first, first + i - 1, first + i});
  }
  return *this;
}

Mesh MeshBuilder::Build() {
  MeshBounds& bounds = _mesh.bounds;
  // Starting from a real vertex keeps the origin out of the box unless the mesh reaches it.
  if (!_mesh.vertices.empty()) bounds.min = bounds.max = _mesh.vertices.front().position;
  for (const MeshVertex& vertex : _mesh.vertices) {
    bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
  }
  // Leaves an empty mesh behind, ready for the next build.
  return std::exchange(_mesh, {});
}

std::uint8_t MeshBuilder::IndexOf(const Limb& limb) {
  const auto index = std::ranges::find(_mesh.limbs, limb) - _mesh.limbs.begin();
  // Reached only when the list is full and the limb is not in it. `AddFace` asks before adding
  // vertices, so the mesh is unchanged by the throw.
  if (index == Mesh::kMaxLimbs) throw std::length_error(fmt::format("more than {} limbs", Mesh::kMaxLimbs - 1));
  if (index == std::ssize(_mesh.limbs)) _mesh.limbs.push_back(limb);
  return static_cast<std::uint8_t>(index);
}

}  // namespace Engine
