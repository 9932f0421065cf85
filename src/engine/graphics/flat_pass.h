#pragma once

#include <map>
#include <memory>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/frame_stats.h"
#include "engine/graphics/gl.h"

namespace Engine {

/// Draws draw lists, and keeps the device's copies of their textures for as long as those live.
class FlatPass {
 public:
  explicit FlatPass(FrameStats& stats);

  void Draw(const DrawList& list, const Gl::Target& target);

 private:
  struct Uploaded {
    Gl::TextureObject object;
    PixelRect area;
  };

  void BindUpToDate(const std::shared_ptr<const Texture>& texture);

  FrameStats& _stats;
  Gl::Program _program;
  Gl::VertexArray _array;
  Gl::Buffer _vertices;
  Gl::Buffer _indices;
  std::map<std::weak_ptr<const Texture>, Uploaded, std::owner_less<>> _textures;
};

}  // namespace Engine
