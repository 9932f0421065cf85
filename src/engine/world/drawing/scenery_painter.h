#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/frame_stats.h"
#include "engine/graphics/gl.h"
#include "engine/world/drawing/merged_scenery.h"

namespace Engine {

using SceneryList = std::vector<std::shared_ptr<const MergedScenery>>;

/// Paints one square tile of scenery at full quality: soft shadows from a shadow map, and smooth edges.
class SceneryPainter {
 public:
  static constexpr int kTileSide = 320;

  explicit SceneryPainter(FrameStats& stats);

  /// The colours and depths of what a view of a tile's size sees.
  [[nodiscard]] Gl::Target Paint(const SceneryList& scenery, const WorldView& view, Color background);
  /// Paints a tile of one triangle, so that the graphics driver has prepared all that a tile needs before the first
  /// real one. A software renderer spends a noticeable part of a second on that.
  void WarmUp();

 private:
  [[nodiscard]] Gl::Target Paint(std::span<const SceneryVertex> visible, std::span<const SceneryVertex> casters,
                                 const WorldView& view, Color background);
  void DrawTriangles(std::span<const SceneryVertex> vertices);

  FrameStats& _stats;
  Gl::Program _casterProgram;
  Gl::Program _surfaceProgram;
  Gl::VertexArray _array;
  Gl::Buffer _buffer;
  Gl::ShadowMap _shadowMap;
  Gl::MultisampleTarget _canvas;
};

}  // namespace Engine
