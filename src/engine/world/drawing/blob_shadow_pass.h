#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/geometry/mesh.h"
#include "engine/graphics/frame_stats.h"
#include "engine/graphics/gl.h"
#include "engine/world/world_view.h"

namespace Engine {

/// Draws the shadows of moving models as soft patches, for two triangles each.
class BlobShadowPass {
 public:
  explicit BlobShadowPass(FrameStats& stats);

  /// The patch lies level with the model's origin.
  void Queue(const std::shared_ptr<const Mesh>& mesh, const Mat4& toWorld);
  /// Darkens what the bound target already shows, and empties the queue.
  void Draw(const WorldView& view);

 private:
  /// Where the bulk of a mesh stands, in its x and z. Unlike its bounds, a thin tail or neck hardly widens this.
  struct Footprint {
    explicit Footprint(const Mesh& mesh);

    Vec2 center{0};
    Vec2 halfSize{0};
  };

  struct Vertex {
    Vec3 position;
    Vec2 offset;    ///< From the middle, in corner radii.
    Vec2 straight;  ///< How far the patch runs straight before it rounds off, likewise.
  };

  FrameStats& _stats;
  Gl::Program _program;
  Gl::VertexArray _array;
  Gl::Buffer _buffer;
  std::vector<Vertex> _vertices;
  std::map<std::weak_ptr<const Mesh>, Footprint, std::owner_less<>> _footprints;
};

}  // namespace Engine
