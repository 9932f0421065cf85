/*
 * Follows text from markup to drawable quads: ParseRichText gives styled characters, LayOutText
 * places them in a box, and BuildGlyphQuads turns the placed ones into rectangles. Small helpers
 * turn characters back into strings and lines, so that expectations can be read as text. Boxes are
 * measured from sample words, which keeps the tests free of the font's exact widths.
 */
#include <algorithm>
#include <map>

#include "engine/data/text.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_quads.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using TextLayoutTest = Testing::EngineTest;

std::string Plain(const RichText& text) {
  std::string plain;
  for (const StyledCharacter& styled : text.characters) Text::AppendCodePoint(plain, styled.character);
  return plain;
}

std::vector<std::string> Lines(const TextLayout& layout) {
  // Characters of one line share the height of their pen. Heights grow upwards, so sorting from
  // greatest to least puts the top line first.
  std::map<float, std::string, std::greater<>> byBaseline;
  for (const PlacedCharacter& placed : layout.characters)
    Text::AppendCodePoint(byBaseline[placed.pen.y], placed.character);
  std::vector<std::string> lines;
  for (const auto& [baseline, line] : byBaseline) lines.push_back(line);
  return lines;
}

// One unit of slack keeps rounding from breaking a line that just fits.
Rect BoxFor(std::string_view text, float height) { return {{0, 0}, {MeasureText(text, {}).x + 1, height}}; }

TEST(RichText, TagsNestAndEndWhereTheyClose) {
  const RichText text = ParseRichText("<color=red>a<color=#00FF0080><b>b</b></color><size=50%>c</size></color>d", {});

  ASSERT_EQ(Plain(text), "abcd");
  const auto& c = text.characters;
  EXPECT_EQ(c[0].color, Color::Hex(0xD01414));
  // The last two hex digits are the opacity: 0x80 is 128 of 255.
  EXPECT_EQ(c[1].color, Color::Hex(0x00FF00, 128.0f / 255));
  // Closing the inner colour returns to the outer one, not to the default.
  EXPECT_EQ(c[2].color, Color::Hex(0xD01414));
  EXPECT_EQ(c[3].color, std::nullopt);
  EXPECT_TRUE(c[1].bold && !c[2].bold);
  EXPECT_EQ(c[2].size * 2, c[3].size);
}

TEST(RichText, WhatIsNoTagStaysText) {
  // An unknown name, a missing bracket or an unusable value leaves the whole tag standing as text.
  // "nan" is listed because many number parsers accept it.
  for (const char* text : {"1 < 2 > 0", "List<int>", "<b", "<color=nope>", "<size=-3>", "<size=nan>", "<link>", "<>"}) {
    EXPECT_EQ(Plain(ParseRichText(text, {})), text);
  }
  EXPECT_EQ(Plain(ParseRichText("<b>x</b>", {.richText = false})), "<b>x</b>");
  // A closing tag with nothing open vanishes, <br> becomes a line break, and a byte that is not
  // valid UTF-8 becomes the replacement character.
  EXPECT_EQ(Plain(ParseRichText("</b>é<br>\xFF", {})), "é\n\uFFFD");
}

TEST_F(TextLayoutTest, WrapsAtBlanksAndSplitsOnlyAWordThatCannotFit) {
  const TextStyle style{.wrap = true};
  EXPECT_THAT(Lines(LayOutText("one two three\nfour", style, BoxFor("one two", 200))),
              ElementsAre("one two", "three", "four"));
  EXPECT_THAT(Lines(LayOutText("mmmmm", style, BoxFor("mmm", 200))), ElementsAre("mmm", "mm"));
  // Even a box without any width takes one character per line, so wrapping always moves on.
  EXPECT_THAT(Lines(LayOutText("ab", style, {})), ElementsAre("a", "b"));
}

TEST_F(TextLayoutTest, ShrinksToFitAndThenCutsOff) {
  const Rect box = BoxFor("1234", 40);
  const TextLayout shrunk = LayOutText("123456", {.minSize = 6}, box);
  EXPECT_LE(shrunk.size.x, box.Size().x + 0.1f);
  // The lower bound rejects shrinking further than needed: the text must fill at least 95% of the
  // width.
  EXPECT_GT(shrunk.size.x, box.Size().x * 0.95f);

  // The size may not fall below 20, where 13 characters are still too wide for a box made for
  // four. The rest is cut off, and the ellipsis itself has to fit too.
  const TextLayout cut = LayOutText("1234567890123", {.minSize = 20, .truncate = true}, box);
  EXPECT_FLOAT_EQ(cut.characters.front().size, 20);
  EXPECT_EQ(cut.characters.back().character, U'…');
  EXPECT_LE(cut.size.x, box.Size().x);
  // Nothing to cut means no ellipsis, even in an empty box.
  EXPECT_TRUE(LayOutText("", {.minSize = 6, .truncate = true}, {}).characters.empty());
}

TEST_F(TextLayoutTest, FindsALinkOnEachLineThatItCovers) {
  const TextLayout layout = LayOutText("see <link=\"terms\">our\nterms</link> now", {}, {});
  // The pen stands on the baseline at the character's left edge; the offset moves the point into
  // the glyph.
  const auto linkAt = [&](size_t index) { return layout.LinkAt(layout.characters[index].pen + Vec2(2, 5)); };
  EXPECT_EQ(linkAt(0), std::nullopt);
  EXPECT_EQ(linkAt(4), "terms");
  // The line break is not placed as a character, so index 8 is the "e" of "terms", on the second
  // line, and 14 is the "o" of "now".
  EXPECT_EQ(linkAt(8), "terms");
  EXPECT_EQ(linkAt(14), std::nullopt);
}

TEST_F(TextLayoutTest, FallsBackForCharactersThatTheFontLacks) {
  Fonts& fonts = Slot<Fonts>();
  // If both letters were missing, both would get the same placeholder picture.
  EXPECT_NE(fonts.Rasterise({}, U'Ж', 32, 0).coverage, fonts.Rasterise({}, U'Ω', 32, 0).coverage);
  EXPECT_LT(fonts.Kerning({}, U'A', U'V'), 0);
}

TEST_F(TextLayoutTest, AnOutlineSurroundsItsGlyphEvenly) {
  const TextStyle style{.size = 60, .outlineWidth = 5};
  for (const char* text : {"O", "j", "É"}) {
    const std::vector<GlyphQuad> quads = BuildGlyphQuads(LayOutText(text, style, {}), style, 1);
    // The outline comes first, so that the glyph is drawn over it.
    ASSERT_EQ(quads.size(), 2);
    // Corners 0 and 2 are opposite, so the two checks together cover all four sides.
    EXPECT_LE(glm::distance(quads[1].corners[0] - quads[0].corners[0], Vec2(5)), 1.5f) << text;
    EXPECT_LE(glm::distance(quads[0].corners[2] - quads[1].corners[2], Vec2(5)), 1.5f) << text;
  }
}

}  // namespace
}  // namespace Engine
