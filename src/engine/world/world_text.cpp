/*
 * Draws a text as textured quads: it is laid out in the style's own units, then scaled to pixels
 * about the object's place on the screen.
 */
#include "engine/world/world_text.h"

#include <cmath>

#include "engine/graphics/draw_list.h"
#include "engine/scene/scene_object.h"
#include "engine/text/glyph_quads.h"
#include "engine/world/world_view.h"

namespace Engine {
namespace {

constexpr float kSmallestTypePixels = 2;
/// Glyphs are made at a few sizes only, so that a text that pops or is zoomed does not flood the atlas.
constexpr float kSizesPerDoubling = 3;

}  // namespace

void WorldText::Draw(DrawList& list, const WorldView& view) const {
  const Vec2 scale = PixelsPerLocalUnit(view) * (_height / _style.size);
  // A scale of zero ends here too, before the log2 below.
  if (scale.y * _style.size < kSmallestTypePixels) return;

  const TextLayout layout = LayOutText(_text, _style, {});
  const Vec2 anchor = view.ToScreen(Object().Position());
  const Vec2 reach = layout.size * scale;
  // The margin is a whole text size on each side, so the test holds for every alignment.
  if (!Rect{-reach, Vec2(view.size) + reach}.Contains(anchor)) return;

  // Rounds the scale up to the next third of a doubling: 1.5 becomes 2^(2/3), about 1.59. The
  // corners below still use the exact `scale`.
  const float glyphScale = std::exp2(std::ceil(std::log2(scale.y) * kSizesPerDoubling) / kSizesPerDoubling);
  for (const GlyphQuad& quad : BuildGlyphQuads(layout, _style, glyphScale)) {
    const Pixel color = ToPixel(quad.color * GetColor());
    const auto corner = [&](size_t index, Vec2 point) {
      return DrawVertex{anchor + quad.corners[index] * scale, quad.region->Uv(point), color};
    };
    list.AddQuad(quad.region->texture,
                 std::array{corner(0, {0, 0}), corner(1, {0, 1}), corner(2, {1, 1}), corner(3, {1, 0})});
  }
}

}  // namespace Engine
