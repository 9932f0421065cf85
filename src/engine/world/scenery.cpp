/*
 * Collects placed meshes and merges them into world space when asked, so a run of additions costs
 * one merge.
 */
#include "engine/world/scenery.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/scene_object.h"
#include "engine/world/drawing/merged_scenery.h"

namespace Engine {

void Scenery::Add(std::shared_ptr<const Mesh> mesh, Vec3 position, float yawDegrees, float scale) {
  // A mesh is scaled first, then turned, then moved, so its position is not affected by its scale.
  const Mat4 turned = glm::translate(Mat4(1), position) * glm::mat4_cast(FromEuler({0, yawDegrees, 0}));
  Add({std::move(mesh), glm::scale(turned, Vec3(scale)), {}});
}

void Scenery::Add(Piece piece) {
  if (!piece.mesh) return;
  _pieces.push_back(std::move(piece));
  _merged = nullptr;
}

void Scenery::Clear() {
  _pieces.clear();
  _merged = nullptr;
}

const std::shared_ptr<const MergedScenery>& Scenery::Merged() {
  // A moved object needs a new merge too, because the triangles are stored in world space.
  if (!_merged || _mergedAt != Object().LocalToWorld()) {
    _mergedAt = Object().LocalToWorld();
    _merged = std::make_shared<MergedScenery>(_pieces, _mergedAt);
  }
  return _merged;
}

}  // namespace Engine
