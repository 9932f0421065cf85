#pragma once

#include <glm/gtc/type_precision.hpp>
#include <span>
#include <vector>

#include "engine/graphics/image.h"
#include "engine/world/scenery.h"
#include "engine/world/world_view.h"

namespace Engine {

/// A corner of merged scenery, in world space.
struct SceneryVertex {
  Vec3 position;
  /// The unit normal scaled to 127; the fourth component is 0.
  glm::i8vec4 normal;
  Pixel color;
};

/// The triangles of some scenery in world space, in chunks of neighbours, so that a view need look at only a few.
class MergedScenery {
 public:
  MergedScenery(std::span<const Scenery::Piece> pieces, const Mat4& localToWorld);

  /// Whether it or its shadow may appear in the view.
  [[nodiscard]] bool Affects(const WorldView& view) const;

  /// Adds the triangles that face the view to `visible`, and those that may shade what it sees to `casters`.
  void Collect(const WorldView& view, std::vector<SceneryVertex>& visible, std::vector<SceneryVertex>& casters) const;

 private:
  struct Chunk {
    std::vector<SceneryVertex> vertices;  ///< Three for each triangle.
    MeshBounds reach;                     ///< Around the triangles and their shadows.
  };

  std::vector<Chunk> _chunks;
};

}  // namespace Engine
