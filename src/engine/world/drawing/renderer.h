#pragma once

#include <optional>

#include "engine/graphics/flat_pass.h"
#include "engine/world/drawing/blob_shadow_pass.h"
#include "engine/world/drawing/model_pass.h"
#include "engine/world/drawing/scenery_pass.h"

namespace Engine {

class Camera;

/// Draws whole frames with the current OpenGL ES context: scenery, shadows and models, then all that is flat.
class Renderer {
 public:
  /// Answers the target that holds the frame until the next one is drawn.
  const Gl::Target& DrawFrame(glm::ivec2 size, FrameKind kind);
  [[nodiscard]] const FrameStats& Stats() const { return _stats; }

  /// Has the graphics driver prepare the costliest of what the first frame of a world of that size will need.
  void WarmUp(glm::ivec2 size);

  /// A picture of one mesh alone, lit from beside the viewer, on a clear ground.
  [[nodiscard]] Image DrawModel(const std::shared_ptr<const Mesh>& mesh, const Tints& tints, const WorldView& view);

 private:
  void SizeFrame(glm::ivec2 size);
  void DrawWorld(const Camera& camera, FrameKind kind);
  void QueueModels(const WorldView& view);
  [[nodiscard]] bool CanAffordSmoothEdges() const;

  FrameStats _stats;
  SceneryPass _scenery{_stats};
  BlobShadowPass _shadows{_stats};
  ModelPass _models{_stats};
  FlatPass _flat{_stats};
  DrawList _flatList;
  std::optional<Gl::Target> _frame;
  std::optional<Gl::MultisampleTarget> _smoothFrame;
  bool _isSoftware = Gl::IsSoftware();
  bool _hasSmoothEdges = true;
};

}  // namespace Engine
