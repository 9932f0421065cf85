#pragma once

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
  void Queue(const MeshBounds& bounds, const Mat4& toWorld);
  /// Darkens what the bound target already shows, and empties the queue.
  void Draw(const WorldView& view);

 private:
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
};

}  // namespace Engine
