/*
 * Turns marked-up text into a flat list of characters, each with its resolved style, plus the ids
 * of the links. One pass tries a tag at every position while the style allows markup; a tag that
 * is refused is appended character by character as plain text. Each kind of tag has its own stack,
 * so tags of different kinds may overlap without nesting. What no open tag sets comes from the
 * base style, except the colour, which stays absent.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/data/color_text.h"
#include "engine/data/text.h"

namespace Engine {
namespace {

// Bounds the search for '>', so that a text full of '<' is not scanned to its end for each one.
constexpr size_t kLongestTag = 256;
constexpr float kLargestSize = 500;

// Red is a deep one: pure red is too faint to read on any light ground.
constexpr struct {
  std::string_view name;
  uint32_t rgb;
} kNamedColors[] = {{"red", 0xD01414},    {"green", 0x00FF00},  {"blue", 0x0000FF},
                    {"yellow", 0xFFFF00}, {"orange", 0xFF8000}, {"purple", 0xA020F0},
                    {"white", 0xFFFFFF},  {"grey", 0x808080},   {"black", 0x000000}};

std::optional<Color> ParseColorOrName(std::string_view value) {
  for (const auto& named : kNamedColors) {
    if (named.name == value) return Color::Hex(named.rgb);
  }
  return ParseColor(value);
}

// A percentage is of the style's size, not of an enclosing size tag: "80%" with a base of 24 gives
// 19.2. Trailing characters make the whole value invalid.
std::optional<float> ParseSize(std::string_view value, float baseSize) {
  const bool percent = value.ends_with('%');
  if (percent) value.remove_suffix(1);
  float size = 0;
  const auto [end, error] = std::from_chars(value.begin(), value.end(), size);
  // The negated test also turns away NaN, which `size <= 0` would let through.
  if (error != std::errc() || end != value.end() || !(size > 0)) return std::nullopt;
  return std::min(percent ? baseSize * size / 100 : size, kLargestSize);
}

std::string_view Unquote(std::string_view value) {
  const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

/// The values that the open tags of one kind have set, innermost last.
template <class T>
class OpenTags {
 public:
  // An absent value is one that did not parse: nothing is pushed, and the false result leaves the
  // tag in the text as written.
  bool Open(const std::optional<T>& value) {
    if (value) _values.push_back(*value);
    return value.has_value();
  }
  // A closing tag with nothing open still counts as taken, so it vanishes instead of showing.
  bool Close() {
    if (!_values.empty()) _values.pop_back();
    return true;
  }
  [[nodiscard]] std::optional<T> Current() const {
    return _values.empty() ? std::nullopt : std::optional<T>(_values.back());
  }

 private:
  std::vector<T> _values;
};

class Parser {
 public:
  explicit Parser(const TextStyle& style) : _style(style) {}

  RichText Parse(std::string_view text) && {
    for (size_t offset = 0; offset < text.size();) {
      if (!_style.richText || !TakeTag(text, offset)) Append(Text::NextCodePoint(text, offset));
    }
    return std::move(_result);
  }

 private:
  bool TakeTag(std::string_view text, size_t& offset) {
    if (text[offset] != '<') return false;
    const size_t length = text.substr(offset + 1, kLongestTag).find('>');
    if (length == std::string_view::npos || !Apply(text.substr(offset + 1, length))) return false;
    // Skips the two brackets as well: for "<b>" the length is 1 and the offset moves by 3.
    offset += length + 2;
    return true;
  }

  bool Apply(std::string_view tag) {
    const bool closes = tag.starts_with('/');
    if (closes) tag.remove_prefix(1);
    if (tag == "b") return closes ? _bold.Close() : _bold.Open(true);
    if (tag == "i") return closes ? _italic.Close() : _italic.Open(true);
    if (tag == "u") return closes ? _underline.Close() : _underline.Open(true);
    if (tag == "br") {
      Append(U'\n');
      return true;
    }

    const size_t equals = tag.find('=');
    // From here on an opening tag needs a '=' and a closing one must have none, so "<color>" stays
    // plain text.
    if (closes != (equals == std::string_view::npos)) return false;
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = Unquote(tag.substr(equals + 1));
    if (name == "color") return closes ? _color.Close() : _color.Open(ParseColorOrName(value));
    if (name == "size") return closes ? _size.Close() : _size.Open(ParseSize(value, _style.size));
    if (name == "link") return closes ? _link.Close() : _link.Open(AddLink(value));
    return false;
  }

  size_t AddLink(std::string_view id) {
    _result.links.emplace_back(id);
    return _result.links.size() - 1;
  }

  void Append(char32_t character) {
    if (character == U'\t') character = U' ';
    // Other control characters are dropped, so "\r\n" leaves a single line break.
    if (character < U' ' && character != U'\n') return;
    _result.characters.push_back({.character = character,
                                  .size = _size.Current().value_or(_style.size),
                                  .color = _color.Current(),
                                  .bold = _bold.Current().value_or(_style.bold),
                                  .italic = _italic.Current().value_or(_style.italic),
                                  .underline = _underline.Current().value_or(_style.underline),
                                  .link = _link.Current()});
  }

  const TextStyle& _style;
  RichText _result;
  OpenTags<bool> _bold;
  OpenTags<bool> _italic;
  OpenTags<bool> _underline;
  OpenTags<Color> _color;
  OpenTags<float> _size;
  OpenTags<size_t> _link;
};

}  // namespace

RichText ParseRichText(std::string_view text, const TextStyle& style) { return Parser(style).Parse(text); }

}  // namespace Engine
