/*
 * Prepares a mesh for flat shading by keeping a full copy of just those corners that give a
 * triangle its look. A first pass copies each triangle's first corner; the second builds the
 * indices, and lets the other two corners reuse a vertex that is already at their place.
 */
#include "engine/world/drawing/welded_mesh.h"

#include <map>
#include <tuple>

namespace Engine {

WeldedMesh Weld(const Mesh& mesh) {
  WeldedMesh welded;
  std::map<std::uint32_t, std::uint32_t> exactCopies;
  // The limb is part of the key, since corners that touch at rest can part when their limbs move.
  std::map<std::tuple<float, float, float, int>, std::uint32_t> byPlace;

  const auto placeOf = [&](std::uint32_t index) {
    const MeshVertex& vertex = mesh.vertices[index];
    return std::tuple(vertex.position.x, vertex.position.y, vertex.position.z, int{vertex.limb});
  };
  const auto exactCopyOf = [&](std::uint32_t index) {
    const auto [copy, isNew] = exactCopies.try_emplace(index, welded.vertices.size());
    if (isNew) {
      const MeshVertex& vertex = mesh.vertices[index];
      welded.vertices.push_back(
          {vertex.position, vertex.normal, ToPixel(vertex.color), {vertex.limb, static_cast<int>(vertex.tint)}});
      byPlace.try_emplace(placeOf(index), copy->second);
    }
    return copy->second;
  };
  // The answer may carry another face's normal and colour, so it must not serve as the last corner
  // of a triangle.
  const auto anyAtPlaceOf = [&](std::uint32_t index) {
    const auto found = byPlace.find(placeOf(index));
    return found == byPlace.end() ? exactCopyOf(index) : found->second;
  };

  // The triangles of a face fan out from its first corner, so that one becomes the last of each.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) exactCopyOf(mesh.indices[i]);
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    // Turning (a, b, c) into (b, c, a) keeps the winding.
    welded.indices.insert(welded.indices.end(), {anyAtPlaceOf(mesh.indices[i + 1]), anyAtPlaceOf(mesh.indices[i + 2]),
                                                 exactCopyOf(mesh.indices[i])});
  }
  return welded;
}

}  // namespace Engine
