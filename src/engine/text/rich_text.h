#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace Engine {

/// One character with what the markup around it asks for.
struct StyledCharacter {
  char32_t character = 0;
  float size = 0;
  /// Absent: the text's own colour.
  std::optional<Color> color;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  /// Index into `RichText::links`.
  std::optional<size_t> link;
};

/// A text with its markup resolved.
struct RichText {
  std::vector<StyledCharacter> characters;
  std::vector<std::string> links;
};

/// Reads `<b>`, `<i>`, `<u>`, `<color=#RRGGBB>` (or a name), `<size=20>` (or `80%`), `<link="id">`, their closing
/// tags and `<br>`. Anything else between angle brackets is plain text.
[[nodiscard]] RichText ParseRichText(std::string_view text, const TextStyle& style);

}  // namespace Engine
