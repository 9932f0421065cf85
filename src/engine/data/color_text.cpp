/*
 * Reads and writes hex colours, bringing each accepted form to eight digits before parsing.
 */
#include "engine/data/color_text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace Engine {

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);

  std::string digits;
  // Up to four digits count as the short form and are doubled: "#F80" becomes FF8800, then
  // FF8800FF with an opaque alpha.
  for (const char digit : text) digits.append(text.size() <= 4 ? 2 : 1, digit);
  if (digits.size() == 6) digits += "FF";

  std::uint32_t rgba = 0;
  const char* end = digits.data() + digits.size();
  // Parsing stops at the first character that is not a hex digit, so falling short of the end
  // means bad text.
  if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
  return Color::Hex(rgba >> 8U, static_cast<float>(rgba & 0xFFU) / 255);
}

std::string ColorText(const Color& color) {
  const auto digits = [](float channel) { return fmt::format("{:02X}", std::lround(Clamp01(channel) * 255)); };
  return "#" + digits(color.r) + digits(color.g) + digits(color.b) + (color.a < 1 ? digits(color.a) : "");
}

}  // namespace Engine
