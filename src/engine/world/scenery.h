#pragma once

#include <memory>
#include <vector>

#include "engine/world/listed.h"
#include "engine/world/tints.h"

namespace Engine {

class MergedScenery;

/// Any number of meshes that stand still, placed relative to its object, with no scene object for each. They cast and
/// take soft shadows, and their limbs rest. Scenery is drawn once and then kept as a picture, so it may be very rich;
/// but showing, hiding, moving or changing it redraws its part of the screen, so do not animate it.
class Scenery final : public Listed<Scenery> {
 public:
  struct Piece {
    std::shared_ptr<const Mesh> mesh;
    Mat4 placement{1};
    Tints tints;
  };

  Scenery() = default;
  explicit Scenery(std::shared_ptr<const Mesh> mesh) { Add(std::move(mesh)); }

  void Add(std::shared_ptr<const Mesh> mesh, Vec3 position = Vec3(0), float yawDegrees = 0, float scale = 1);
  void Add(Piece piece);
  void Clear();

  [[nodiscard]] const std::vector<Piece>& Pieces() const { return _pieces; }

  /// For drawing: its triangles in world space. The answer is the same object until something changes.
  [[nodiscard]] const std::shared_ptr<const MergedScenery>& Merged();

 private:
  std::vector<Piece> _pieces;
  std::shared_ptr<const MergedScenery> _merged;
  Mat4 _mergedAt{1};
};

}  // namespace Engine
