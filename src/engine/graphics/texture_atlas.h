#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/texture.h"

namespace Engine {

/// Packs small images into a few large textures. Sprites, glyphs and plain colour all share `Slot<TextureAtlas>()`, so
/// a whole screen of them is drawn in very few batches.
class TextureAtlas {
 public:
  /// Copies the image in, with a clear margin. One too large for a page gets a texture of its own.
  [[nodiscard]] TextureRegion Add(const Image& image);

  /// Opaque white, for shapes of plain colour. Every point of it, edges included, samples as white.
  [[nodiscard]] const TextureRegion& White();

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int usedWidth = 0;
  };

  [[nodiscard]] Shelf& ShelfFor(int width, int height);

  std::shared_ptr<Texture> _page;
  std::vector<Shelf> _shelves;
  TextureRegion _white;
};

}  // namespace Engine
