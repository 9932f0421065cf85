/*
 * Breaks styled text into lines, shrinks or cuts it to fit a box, and gives each character its
 * place. Characters are measured once, at full size, and scaled only when placed, so trying a
 * smaller type means breaking the same advances in a box divided by the scale. The lines are
 * working state that each breaking pass replaces, hence the order: find the scale, break the lines
 * for it, truncate if asked, then place, which uses the typesetter up.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/core/slot.h"
#include "engine/text/fonts.h"

namespace Engine {
namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();
// Absorbs rounding, so that a text laid out in exactly the room it was measured to take does not
// wrap or shrink.
constexpr float kFitTolerance = 0.01f;
// Each step halves the range: between sizes 12 and 24, seven steps leave 12 / 128, under a tenth
// of a unit.
constexpr int kShrinkSteps = 7;
constexpr char32_t kEllipsis = U'…';
/// How far below its baseline a link still covers a point, as a share of the type size.
constexpr float kLinkDepth = 0.35f;

struct Line {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;
  /// The largest type size on the line.
  float size = 0;
  // Set when the line had no space or hyphen to break at. Fits() refuses such lines, so a text
  // shrinks before its words are split.
  bool splitsWord = false;
  bool endsInEllipsis = false;
};

/// Breaks one text into lines, at full size; a shrunk text is the same text in a larger box.
class Typesetter {
 public:
  Typesetter(std::string_view text, const TextStyle& style)
      : _style(style), _text(ParseRichText(text, style)), _metrics(Slot<Fonts>().Metrics({style.family, style.bold})) {
    MeasureCharacters();
  }

  void BreakLines(float width) {
    _lines.clear();
    for (size_t next = 0; next < Count();) {
      _lines.push_back(TakeLine(next, _style.wrap ? width + kFitTolerance : kUnbounded));
    }
    // An empty text, or one that ends in a line break, gets a last empty line. Truncate() relies
    // on there being at least one.
    if (_lines.empty() || At(Count() - 1) == U'\n') _lines.push_back(MakeLine(Count(), Count()));
  }

  [[nodiscard]] Vec2 Size() const {
    Vec2 size(0, 0);
    for (const Line& line : _lines) size = {std::max(size.x, line.width), size.y + Height(line)};
    return size;
  }

  /// The largest scale that the style allows at which the text fits the box.
  float FittingScale(Vec2 box) {
    if (_style.minSize <= 0 || _style.minSize >= _style.size || Fits(box)) return 1;
    // The smallest size is assumed to fit without a test, so at that scale the text may still
    // overflow the box.
    float fits = _style.minSize / _style.size;
    float tooLarge = 1;
    for (int step = 0; step < kShrinkSteps; ++step) {
      const float scale = (fits + tooLarge) / 2;
      (Fits(box / scale) ? fits : tooLarge) = scale;
    }
    return fits;
  }

  void Truncate(Vec2 box) {
    size_t kept = 1;
    for (float height = Height(_lines[0]); kept < _lines.size(); ++kept) {
      height += Height(_lines[kept]);
      if (height > box.y + kFitTolerance) break;
    }
    _lines[kept - 1].endsInEllipsis = kept < _lines.size();
    _lines.resize(kept);
    for (Line& line : _lines) {
      if (line.endsInEllipsis || line.width > box.x + kFitTolerance) EndInEllipsis(line, box.x);
    }
  }

  TextLayout Place(const Rect& box, float scale) && {
    TextLayout layout{{}, std::move(_text.links), Size() * scale, scale};
    layout.characters.reserve(Count());
    float top = box.max.y - (box.Size().y - layout.size.y) * AlignFraction(_style.verticalAlign);
    for (const Line& line : _lines) {
      // Line spacing is shared evenly above and below the glyphs: at size 20, with ascent and
      // descent adding up to 1.2 and a spacing of 1.5, the height is 36, the glyphs take 24 and
      // the leading is 6.
      const float leading = (Height(line) - line.size * (_metrics.ascent + _metrics.descent)) / 2;
      Vec2 pen(box.min.x + (box.Size().x - line.width * scale) * AlignFraction(_style.align),
               top - (leading + line.size * _metrics.ascent) * scale);
      const auto place = [&](StyledCharacter character, float advance) {
        character.size *= scale;
        layout.characters.push_back({character, pen, advance * scale});
        pen.x += advance * scale;
      };
      for (size_t i = line.begin; i < line.end; ++i) place(_text.characters[i], _advances[i]);
      if (line.endsInEllipsis) place(Ellipsis(line), Advance(Ellipsis(line)));
      top -= Height(line) * scale;
    }
    return layout;
  }

 private:
  [[nodiscard]] size_t Count() const { return _text.characters.size(); }
  [[nodiscard]] char32_t At(size_t index) const { return _text.characters[index].character; }

  [[nodiscard]] float Height(const Line& line) const {
    return line.size * (_metrics.ascent + _metrics.descent) * _style.lineSpacing;
  }

  [[nodiscard]] float Advance(const StyledCharacter& styled) const {
    return (Slot<Fonts>().Advance({_style.family, styled.bold}, styled.character) + _style.thicken) * styled.size;
  }

  void MeasureCharacters() {
    _advances.resize(Count());
    for (size_t i = 0; i < Count(); ++i) {
      const StyledCharacter& styled = _text.characters[i];
      // A line break keeps the zero advance that the resize gave it.
      if (At(i) == U'\n') continue;
      _advances[i] = Advance(styled);
      if (i + 1 == Count() || At(i + 1) <= U' ') continue;
      _advances[i] += Slot<Fonts>().Kerning({_style.family, styled.bold}, At(i), At(i + 1)) * styled.size;
    }
  }

  /// Takes the longest line that starts at `next` and fits, and moves `next` to the start of the line after it.
  Line TakeLine(size_t& next, float maxWidth) const {
    const size_t begin = next;
    size_t wordStart = begin;
    float width = 0;
    for (; next < Count(); ++next) {
      if (At(next) == U'\n') return MakeLine(begin, next++);
      width += _advances[next];
      // A space never overflows a line, and the first character is taken however wide it is, so
      // that each call moves on.
      if (At(next) != U' ' && width > maxWidth && next > begin) return BreakLine(begin, wordStart, next);
      if (At(next) == U' ' || At(next) == U'-') wordStart = next + 1;
    }
    return MakeLine(begin, next);
  }

  // Goes back to the last place to break, if there is one. With advances of 10 and a width of 35,
  // "ab cd" overflows at 'c': `next` returns to 3, the space is trimmed, and the line is "ab", 20
  // wide.
  Line BreakLine(size_t begin, size_t wordStart, size_t& next) const {
    if (wordStart > begin) next = wordStart;
    size_t end = next;
    while (end > begin && At(end - 1) == U' ') --end;
    Line line = MakeLine(begin, end);
    line.splitsWord = wordStart == begin;
    return line;
  }

  [[nodiscard]] Line MakeLine(size_t begin, size_t end) const {
    // An empty line has no characters to take a size from; the style's size keeps it from
    // collapsing to no height.
    Line line{.begin = begin, .end = end, .size = begin == end ? _style.size : 0};
    for (size_t i = begin; i < end; ++i) {
      line.width += _advances[i];
      line.size = std::max(line.size, _text.characters[i].size);
    }
    return line;
  }

  // Leaves the lines as broken for the box it tried, so they must be broken again for the scale
  // finally chosen.
  bool Fits(Vec2 box) {
    BreakLines(box.x);
    return glm::all(glm::lessThanEqual(Size(), box + kFitTolerance)) && std::ranges::none_of(_lines, &Line::splitsWord);
  }

  [[nodiscard]] StyledCharacter Ellipsis(const Line& line) const {
    // An empty last line begins one past the final character, so it borrows the style of that
    // character.
    StyledCharacter ellipsis = _text.characters[std::min(line.begin, Count() - 1)];
    ellipsis.character = kEllipsis;
    return ellipsis;
  }

  void EndInEllipsis(Line& line, float width) const {
    if (Count() == 0) return;
    line.endsInEllipsis = true;
    // This advance depends on the line's first character alone, so it stays right while characters
    // are dropped from the end, even if only the ellipsis remains.
    line.width += Advance(Ellipsis(line));
    while (line.end > line.begin && line.width > width) line.width -= _advances[--line.end];
  }

  const TextStyle& _style;
  RichText _text;
  LineMetrics _metrics;
  std::vector<float> _advances;
  std::vector<Line> _lines;
};

}  // namespace

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
  for (const PlacedCharacter& placed : characters) {
    // The size is already scaled here: at 20, the cell reaches from 7 below the baseline to 20
    // above it.
    const Rect cell{placed.pen - Vec2(0, placed.size * kLinkDepth), placed.pen + Vec2(placed.advance, placed.size)};
    if (placed.link && cell.Contains(point)) return links[*placed.link];
  }
  return std::nullopt;
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box) {
  Typesetter typesetter(text, style);
  const float scale = typesetter.FittingScale(box.Size());
  typesetter.BreakLines(box.Size().x / scale);
  if (style.truncate) typesetter.Truncate(box.Size() / scale);
  return std::move(typesetter).Place(box, scale);
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, std::optional<float> width) {
  Typesetter typesetter(text, style);
  typesetter.BreakLines(width.value_or(kUnbounded));
  return typesetter.Size();
}

}  // namespace Engine
