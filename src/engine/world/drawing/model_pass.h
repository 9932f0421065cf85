#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/graphics/frame_stats.h"
#include "engine/graphics/gl.h"
#include "engine/world/tints.h"
#include "engine/world/world_view.h"

namespace Engine {

/// Draws moving models: all the copies of a mesh in one call, with their limbs posed by the vertex shader.
class ModelPass {
 public:
  struct Pose {
    float seconds = 0;
    float walking = 0;
  };

  explicit ModelPass(FrameStats& stats);

  void Queue(const std::shared_ptr<const Mesh>& mesh, const Mat4& toWorld, const Tints& tints, Pose pose);
  [[nodiscard]] int QueuedTriangles() const;
  /// Draws what is queued into the bound target, and empties the queue.
  void Draw(const WorldView& view, Vec3 toSun);

 private:
  struct Instance {
    std::array<Vec4, 3> rows;
    Pose pose;
    std::array<Pixel, kTintCount> tints;
  };

  /// A mesh on the device, and its queued copies.
  struct Model {
    explicit Model(const Mesh& mesh);

    Gl::VertexArray array;
    Gl::Buffer vertexBuffer;
    Gl::Buffer indexBuffer;
    Gl::Buffer instanceBuffer;
    int triangles;
    Gait gait;
    std::vector<Vec4> limbs;
    std::vector<Instance> instances;
  };

  FrameStats& _stats;
  Gl::Program _program;
  std::map<std::weak_ptr<const Mesh>, Model, std::owner_less<>> _models;
  std::vector<Model*> _queued;
};

}  // namespace Engine
