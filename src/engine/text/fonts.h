#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/text_style.h"

namespace Engine {

/// One font file: a family in one weight.
struct FontFace {
  FontFamily family = FontFamily::Rounded;
  bool bold = false;

  bool operator==(const FontFace&) const = default;
};

/// How far a line reaches above and below its baseline, as fractions of the type size.
struct LineMetrics {
  float ascent = 0;
  float descent = 0;
};

/// The ink of one glyph, top row first. `left` and `top` place its top left corner relative to the pen, y up.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<uint8_t> coverage;
};

/// The installed fonts, opened on first use; a character that a face lacks comes from the fallback face. Measures are
/// fractions of the type size, so a text breaks at the same places on every screen.
class Fonts {
 public:
  /// Throws a `FatalError` when a font is not installed.
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  /// Makes a family, in one weight, of a font file; the same file gives the same family. Throws when it is no font.
  [[nodiscard]] FontFamily Load(const std::string& path);
  /// Closes a loaded family's file. Text that still uses the family opens it again.
  void Unload(FontFamily family);

  [[nodiscard]] LineMetrics Metrics(FontFace face);
  [[nodiscard]] float Advance(FontFace face, char32_t character);
  [[nodiscard]] float Kerning(FontFace face, char32_t previous, char32_t next);

  /// Draws the glyph, or with `outlinePixels` above 0 the stroke around it.
  [[nodiscard]] GlyphBitmap Rasterise(FontFace face, char32_t character, int sizePixels, int outlinePixels);

 private:
  class File;

  struct Loaded {
    std::string path;
    std::unique_ptr<File> file;
  };

  File& Open(FontFace face, bool fallback = false);
  File& FileWith(FontFace face, char32_t character);

  /// The installed files: regular and bold of each family, then of the fallback.
  std::array<std::unique_ptr<File>, 6> _files;
  std::vector<Loaded> _loaded;
};

}  // namespace Engine
