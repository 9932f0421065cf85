#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/rich_text.h"

namespace Engine {

/// A character at its place: `pen` is the left end of its baseline.
struct PlacedCharacter : StyledCharacter {
  Vec2 pen{0, 0};
  float advance = 0;
};

/// A text broken into lines and aligned in a box; y points up.
struct TextLayout {
  std::vector<PlacedCharacter> characters;
  std::vector<std::string> links;
  /// The room that the lines take.
  Vec2 size{0, 0};
  /// Below 1 when the text was shrunk to fit.
  float scale = 1;

  /// The id of the link that covers the point.
  [[nodiscard]] std::optional<std::string> LinkAt(Vec2 point) const;
};

/// Lays the text out in `box`. An empty box is a point to align the text about, if the style neither wraps nor fits.
[[nodiscard]] TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box);

/// The room that the text takes at full size; a style that wraps does so at `width`.
[[nodiscard]] Vec2 MeasureText(std::string_view text, const TextStyle& style, std::optional<float> width = {});

}  // namespace Engine
