/*
 * Measures and rasterises glyphs with SDL_ttf, opening font files on demand. Open turns a face
 * into a file, either an installed one or one loaded by path, and FileWith switches to the
 * fallback face when the preferred one lacks a character. A file measures through a handle of
 * fixed size and caches advances and kernings as it goes, while a second handle is resized for
 * drawing. The files must be closed before the library shuts down.
 */
#include "engine/text/fonts.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "engine/core/runtime.h"
#include "engine/data/text.h"

namespace Engine {
namespace {

// Measures come back as whole pixels at this size, so an advance of 553 becomes 0.553 of the type
// size.
constexpr int kMeasuringSize = 1000;
constexpr const char* kFontFolder = "/usr/share/fonts/truetype/";

// Regular and bold of each family in the enumeration's order, then of the fallback.
constexpr const char* kFontFiles[] = {
    "quicksand/Quicksand-Medium.ttf",        "quicksand/Quicksand-Bold.ttf", "jetbrains-mono/JetBrainsMono-Regular.ttf",
    "jetbrains-mono/JetBrainsMono-Bold.ttf", "dejavu/DejaVuSans.ttf",        "dejavu/DejaVuSans-Bold.ttf"};
constexpr size_t kFallbackFamily = 2;
// Family numbers from here on are positions in `_loaded`: family 4 is its second entry.
constexpr size_t kFirstLoadedFamily = 3;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

FontHandle OpenFont(const std::string& path) {
  FontHandle font(TTF_OpenFont(path.c_str(), kMeasuringSize), TTF_CloseFont);
  if (!font) throw FatalError(fmt::format("Cannot open the font {}: {}", path, TTF_GetError()));
  // Hinting fits outlines to the pixel grid of one size; without it, measures taken at the
  // measuring size suit glyphs drawn at others.
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

float ToEm(int measured) { return static_cast<float>(measured) / kMeasuringSize; }

uint8_t CoverageAt(const SDL_Surface& surface, int x, int y) {
  const auto* pixels = static_cast<const uint32_t*>(surface.pixels);
  // The pitch is in bytes and may include padding, hence the division by 4. The top byte of a
  // blended surface's pixel is its alpha.
  return static_cast<uint8_t>(pixels[y * (surface.pitch / 4) + x] >> 24);
}

/// Cuts the inked part out of a rendered line whose pen stood at (`penX`, `penY`).
GlyphBitmap CropToInk(const SDL_Surface& surface, int penX, int penY) {
  // The bounds start inside out, so the first inked pixel sets both. Without ink `last` stays at
  // -1 and the bitmap is empty.
  glm::ivec2 first(surface.w, surface.h);
  glm::ivec2 last(-1, -1);
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (CoverageAt(surface, x, y) == 0) continue;
      first = glm::min(first, glm::ivec2(x, y));
      last = glm::max(last, glm::ivec2(x, y));
    }
  }
  if (last.x < 0) return {};

  // With the pen at (2, 30) and ink from (3, 10) to (12, 30), this gives width 10, height 21, left
  // 1 and top 20.
  GlyphBitmap bitmap{last.x - first.x + 1, last.y - first.y + 1, first.x - penX, penY - first.y, {}};
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) bitmap.coverage.push_back(CoverageAt(surface, x, y));
  }
  return bitmap;
}

}  // namespace

/// One font file, open once at a fixed size for measuring and once more for drawing at any size.
class Fonts::File {
 public:
  explicit File(std::string path) : _path(std::move(path)), _measuring(OpenFont(_path)) {}

  [[nodiscard]] bool Has(char32_t character) const { return TTF_GlyphIsProvided32(_measuring.get(), character) != 0; }

  [[nodiscard]] LineMetrics Metrics() const {
    return {ToEm(TTF_FontAscent(_measuring.get())), ToEm(-TTF_FontDescent(_measuring.get()))};
  }

  float Advance(char32_t character) {
    const auto [entry, isNew] = _advances.try_emplace(character, 0);
    if (isNew) TTF_GlyphMetrics32(_measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &entry->second);
    return ToEm(entry->second);
  }

  /// Modern fonts keep their kerning where only shaping finds it, so the pair is measured with and without. The bars
  /// keep overhanging ink out of the measure.
  float Kerning(char32_t previous, char32_t next) {
    // The order of the pair counts: `previous` fills the upper 32 bits. A pair with a character
    // missing from this file keeps 0.
    const auto [entry, isNew] = _kernings.try_emplace(uint64_t{previous} << 32 | next, 0.0f);
    if (isNew && Has(previous) && Has(next)) {
      // If "|AV|" measures 1.70, "||" 0.50 and the advances are 0.65 and 0.62, the kerning is 1.20
      // - 1.27 = -0.07.
      const float pair = Width({U'|', previous, next, U'|'}) - Width(U"||");
      entry->second = pair - Advance(previous) - Advance(next);
    }
    return entry->second;
  }

  GlyphBitmap Rasterise(char32_t character, int sizePixels, int outlinePixels) {
    if (!_drawing) _drawing = OpenFont(_path);
    TTF_Font* font = _drawing.get();
    TTF_SetFontSize(font, sizePixels);
    // The handle keeps the outline of the previous call, which would distort the plain glyph's
    // metrics read here.
    TTF_SetFontOutline(font, 0);
    int inkLeft = 0;
    int inkTop = 0;
    TTF_GlyphMetrics32(font, character, &inkLeft, nullptr, nullptr, &inkTop, nullptr);
    // Ink reaching left of the pen shifts the pen right within the surface: an `inkLeft` of -3
    // with an outline of 2 puts it at 5.
    const int penX = std::max(0, -inkLeft) + outlinePixels;
    const int penY = std::max(TTF_FontAscent(font), inkTop) + outlinePixels;

    TTF_SetFontOutline(font, outlinePixels);
    const SurfaceHandle surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    return surface ? CropToInk(*surface, penX, penY) : GlyphBitmap{};
  }

 private:
  [[nodiscard]] float Width(const std::u32string& text) const {
    int width = 0;
    TTF_SizeUTF8(_measuring.get(), Text::FromCodePoints(text).c_str(), &width, nullptr);
    return ToEm(width);
  }

  std::string _path;
  FontHandle _measuring;
  FontHandle _drawing{nullptr, TTF_CloseFont};
  std::unordered_map<char32_t, int> _advances;
  std::unordered_map<uint64_t, float> _kernings;
};

Fonts::Fonts() {
  for (const char* file : kFontFiles) {
    const std::string path = std::string(kFontFolder) + file;
    if (!std::filesystem::exists(path)) throw FatalError(fmt::format("The font {} is not installed.", path));
  }
  // Started last, because the destructor, which calls TTF_Quit, does not run when the constructor
  // throws.
  if (TTF_Init() != 0) throw FatalError(fmt::format("Cannot start the font library: {}", TTF_GetError()));
}

Fonts::~Fonts() {
  _files = {};
  _loaded.clear();
  TTF_Quit();
}

FontFamily Fonts::Load(const std::string& path) {
  const auto index = static_cast<size_t>(std::ranges::find(_loaded, path, &Loaded::path) - _loaded.begin());
  // The File is made before the entry is added, so a font that fails to open leaves no family
  // behind.
  if (index == _loaded.size()) _loaded.push_back({path, std::make_unique<File>(path)});
  return static_cast<FontFamily>(kFirstLoadedFamily + index);
}

// The entry stays, since removing it would renumber later families and lose the path needed for
// reopening. For an installed family the subtraction wraps around and `at` throws.
void Fonts::Unload(FontFamily family) { _loaded.at(static_cast<size_t>(family) - kFirstLoadedFamily).file.reset(); }

LineMetrics Fonts::Metrics(FontFace face) { return Open(face).Metrics(); }

float Fonts::Advance(FontFace face, char32_t character) { return FileWith(face, character).Advance(character); }

float Fonts::Kerning(FontFace face, char32_t previous, char32_t next) {
  return face.family == FontFamily::Monospace ? 0 : Open(face).Kerning(previous, next);
}

GlyphBitmap Fonts::Rasterise(FontFace face, char32_t character, int sizePixels, int outlinePixels) {
  return FileWith(face, character).Rasterise(character, sizePixels, outlinePixels);
}

Fonts::File& Fonts::Open(FontFace face, bool fallback) {
  const size_t family = fallback ? kFallbackFamily : static_cast<size_t>(face.family);
  if (family >= kFirstLoadedFamily) {
    Loaded& loaded = _loaded.at(family - kFirstLoadedFamily);
    if (!loaded.file) loaded.file = std::make_unique<File>(loaded.path);
    return *loaded.file;
  }
  // Family 1 in bold is file 3. Loaded families returned above, where `bold` makes no difference.
  const size_t index = 2 * family + (face.bold ? 1 : 0);
  if (!_files[index]) _files[index] = std::make_unique<File>(std::string(kFontFolder) + kFontFiles[index]);
  return *_files[index];
}

Fonts::File& Fonts::FileWith(FontFace face, char32_t character) {
  File& preferred = Open(face);
  // The fallback keeps the requested weight, and also serves characters that it lacks itself.
  return preferred.Has(character) ? preferred : Open(face, true);
}

}  // namespace Engine
