/*
 * Turns a laid out text into a list of coloured, textured quads. For a character it chooses a
 * raster size from the display scale, fetches the glyph from a shared cache that fills the atlas
 * on a miss, and snaps the pen to the pixel or texel grid. Outline quads precede the fills in the
 * list, so that one letter's outline does not come after its neighbour's fill. Glyph quads point
 * into the cache's map, whose nodes stay in place as it grows.
 */
#include "engine/text/glyph_quads.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/slot.h"
#include "engine/graphics/texture_atlas.h"
#include "engine/text/fonts.h"

namespace Engine {
namespace {

constexpr float kItalicSlant = 0.2f;
constexpr float kUnderlineDrop = 0.12f;
constexpr float kUnderlineThickness = 0.06f;
/// Smaller text is rasterised at twice its size, so that letters can stand between pixels and still be sharp.
constexpr float kOversampledBelowPixels = 36;
/// Larger glyphs come in steps, which bounds what a window being resized adds to the atlas.
constexpr int kExactUpToTexels = 72;
constexpr int kSizeStepTexels = 8;
constexpr int kLargestTexels = 320;

struct Glyph {
  TextureRegion region;
  /// Relative to the pen, in texels.
  Rect bounds;
};

/// The glyphs that are in the atlas already.
class GlyphCache {
 public:
  const Glyph& Find(FontFace face, char32_t character, int sizeTexels, int outlineTexels) {
    const Key key{character, sizeTexels, outlineTexels, face.family, face.bold};
    if (const auto known = _glyphs.find(key); known != _glyphs.end()) return known->second;
    // Blank glyphs are cached as well, so a space is rasterised once per key. The right side is
    // evaluated first, so a throw leaves no empty entry.
    return _glyphs[key] = Store(Slot<Fonts>().Rasterise(face, character, sizeTexels, outlineTexels));
  }

 private:
  using Key = std::tuple<char32_t, int, int, FontFamily, bool>;

  /// A clear rim lets the filter fade the ink's last texels out inside the quad.
  static Glyph Store(const GlyphBitmap& bitmap) {
    if (bitmap.coverage.empty()) return {};
    // The rim is transparent white, not black, so filtering fades the edge without darkening it.
    Image image(bitmap.width + 2, bitmap.height + 2, {255, 255, 255, 0});
    auto coverage = bitmap.coverage.begin();
    for (int y = 1; y <= bitmap.height; ++y) {
      for (int x = 1; x <= bitmap.width; ++x) image.At(x, y).a = *coverage++;
    }
    // Bounds are y up and include the rim: left 1, top 20, width 10 and height 21 give corners (0,
    // -2) and (12, 21).
    const Vec2 corner(bitmap.left - 1, bitmap.top - bitmap.height - 1);
    const Vec2 size(image.Width(), image.Height());
    return {Slot<TextureAtlas>().Add(image), {corner, corner + size}};
  }

  std::map<Key, Glyph> _glyphs;
};

/// The size to rasterise at, and how many of its texels make a unit.
struct Raster {
  int sizeTexels = 0;
  float texelsPerUnit = 0;
};

// At one pixel per unit, size 20 is doubled to 40 texels. Size 75 steps up to 80, and size 400 is
// capped at 320, so the ratio is recomputed to keep the quad at its intended size.
Raster ChooseRaster(float size, float pixelsPerUnit) {
  const float texelsPerUnit = pixelsPerUnit * (size * pixelsPerUnit < kOversampledBelowPixels ? 2.0f : 1.0f);
  const int exact = std::max(1, static_cast<int>(std::lround(size * texelsPerUnit)));
  if (exact <= kExactUpToTexels) return {exact, texelsPerUnit};
  const int stepped = std::min((exact + kSizeStepTexels - 1) / kSizeStepTexels * kSizeStepTexels, kLargestTexels);
  return {stepped, static_cast<float>(stepped) / size};
}

float Snap(float length, float stepsPerUnit) { return std::round(length * stepsPerUnit) / stepsPerUnit; }

GlyphQuad MakeQuad(Vec2 pen, Vec2 min, Vec2 max, float slant, const TextureRegion& region, Color color) {
  // Shears around the baseline: with a slant of 0.2, a point 10 above the pen moves 2 to the
  // right, and one below it moves left.
  const auto corner = [&](float x, float y) { return pen + Vec2(x + y * slant, y); };
  return {{corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)}, &region, color};
}

class QuadBuilder {
 public:
  QuadBuilder(const TextStyle& style, float pixelsPerUnit) : _style(style), _pixelsPerUnit(pixelsPerUnit) {}

  void AddGlyph(const PlacedCharacter& placed, Color color, float outlineWidth, float drop) {
    const Raster raster = ChooseRaster(placed.size, _pixelsPerUnit);
    // Up to a quarter texel of excess is dropped: 2.2 gives 2, but 2.3 gives 3. A width of 0 stays
    // 0.
    const int outline = static_cast<int>(std::ceil(outlineWidth * raster.texelsPerUnit - 0.25f));
    const Glyph& glyph = _cache.Find({_style.family, placed.bold}, placed.character, raster.sizeTexels, outline);
    if (!glyph.region.texture) return;
    // Oversampled text can stand on half pixels sideways, while its baseline keeps to whole ones.
    const Vec2 pen(Snap(placed.pen.x, raster.texelsPerUnit), Snap(placed.pen.y, _pixelsPerUnit) - drop);
    quads.push_back(MakeQuad(pen, glyph.bounds.min / raster.texelsPerUnit, glyph.bounds.max / raster.texelsPerUnit,
                             placed.italic ? kItalicSlant : 0, glyph.region, color));
  }

  void AddUnderline(const PlacedCharacter& placed, Color color) {
    const Vec2 start(placed.pen.x, Snap(placed.pen.y - placed.size * kUnderlineDrop, _pixelsPerUnit));
    // At least one pixel thick: size 8 at one pixel per unit would otherwise round from 0.48 to 0.
    const float thickness = std::max(1 / _pixelsPerUnit, Snap(placed.size * kUnderlineThickness, _pixelsPerUnit));
    quads.push_back(MakeQuad(start, {0, -thickness}, {placed.advance, 0}, 0, Slot<TextureAtlas>().White(), color));
  }

  std::vector<GlyphQuad> quads;

 private:
  const TextStyle& _style;
  float _pixelsPerUnit;
  GlyphCache& _cache = Slot<GlyphCache>();
};

}  // namespace

std::vector<GlyphQuad> BuildGlyphQuads(const TextLayout& layout, const TextStyle& style, float pixelsPerUnit) {
  // Written this way, the test turns away NaN along with zero and negatives.
  if (!(pixelsPerUnit > 0)) return {};
  QuadBuilder builder(style, pixelsPerUnit);
  const auto faded = [&](Color color) { return color.WithAlpha(color.a * style.color.a); };

  if (style.outlineWidth > 0) {
    const float width = style.outlineWidth * layout.scale;
    for (const PlacedCharacter& placed : layout.characters) {
      if (style.outlineDrop > 0)
        builder.AddGlyph(placed, faded(style.outlineColor), width, style.outlineDrop * layout.scale);
      builder.AddGlyph(placed, faded(style.outlineColor), width, 0);
    }
  }
  for (const PlacedCharacter& placed : layout.characters) {
    // The style's colour carries its own alpha already, so only an override is multiplied by it:
    // 0.8 under 0.5 gives 0.4.
    const Color color = placed.color ? faded(*placed.color) : style.color;
    // A stroke in the fill's own colour makes the letter heavier.
    if (style.thicken > 0) builder.AddGlyph(placed, color, style.thicken * placed.size, 0);
    builder.AddGlyph(placed, color, 0, 0);
    if (placed.underline) builder.AddUnderline(placed, color);
  }
  return std::move(builder.quads);
}

}  // namespace Engine
