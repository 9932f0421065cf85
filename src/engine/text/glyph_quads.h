#pragma once

#include <array>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/text/text_layout.h"

namespace Engine {

/// A piece of a text to draw: a glyph, its outline or a stretch of underline.
struct GlyphQuad {
  /// Bottom left, top left, top right, bottom right, in the units of the layout.
  std::array<Vec2, 4> corners;
  /// Lives as long as the runtime.
  const TextureRegion* region = nullptr;
  Color color;
};

/// The quads of a text, back to front, with glyphs made for `pixelsPerUnit`. They are sharpest when the layout's origin
/// lies on a whole pixel. Ask only when really drawing: new glyphs are rasterised into the shared atlas.
[[nodiscard]] std::vector<GlyphQuad> BuildGlyphQuads(const TextLayout& layout, const TextStyle& style,
                                                     float pixelsPerUnit);

}  // namespace Engine
