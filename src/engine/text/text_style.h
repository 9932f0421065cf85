#pragma once

#include "engine/core/math.h"

namespace Engine {

enum class FontFamily { Rounded, Monospace };

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How much of the spare room lies before the content: to its left, or above it.
constexpr float AlignFraction(HorizontalAlign align) { return static_cast<float>(align) / 2; }
constexpr float AlignFraction(VerticalAlign align) { return static_cast<float>(align) / 2; }

/// How a text looks and how it fits its box. Lengths are in the units of that box.
struct TextStyle {
  float size = 24;
  Color color{1, 1, 1, 1};
  bool bold = false;
  bool italic = false;
  bool underline = false;
  HorizontalAlign align = HorizontalAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = false;
  /// Above 0, a text too large for its box shrinks, down to this size.
  float minSize = 0;
  /// Whether what still does not fit is cut off with an ellipsis.
  bool truncate = false;
  /// Adds this fraction of the type size to either side of every stroke, for letters heavier than the font's bold.
  float thicken = 0;
  float outlineWidth = 0;
  Color outlineColor{0, 0, 0, 1};
  /// How far below the text its outline is repeated, which makes the letters look raised.
  float outlineDrop = 0;
  float lineSpacing = 1;
  FontFamily family = FontFamily::Rounded;
  /// Whether tags are markup (see rich_text.h). Switch it off for text that comes from outside.
  bool richText = true;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace Engine
