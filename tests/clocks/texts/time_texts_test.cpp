/*
 * Checks how a number of seconds becomes text, as a plain string and in a caller's array of code
 * points. The array form keeps digits in fixed places by filling gaps with zero-width spaces and
 * leaves NULs at the end, so a label can be refreshed without its text shifting. The last test
 * puts such text on a real label.
 */
#include "clocks/texts/time_label_extensions.h"
#include "engine/data/text.h"
#include "support/engine/engine_test.h"

namespace Tarnic::DateUtilities {
namespace {

using namespace Engine;
using namespace TimeServiceHelper;
using namespace TimeLabelExtensions;

constexpr UnitTokens kTokens{"d", "h", "m", "s"};

/// Shows the invisible character as "_" and a NUL as "$".
std::string Spelled(std::string_view text) {
  // The length is given because a plain "\0" literal would convert to an empty view.
  return Text::Replace(Text::Replace(text, "\u200B", "_"), std::string_view("\0", 1), "$");
}

TEST(TimeTexts, TheShortFormHasAFixedWidthInAnArray) {
  const struct {
    int seconds;
    const char* separator;
    bool pads;
    const char* text;
    const char* array;
  } cases[] = {{59, ":", false, "0:59", "_____0:59"},        {125, ":", false, "2:5", "_____2:_5"},
               {125, ":", true, "2:5", "____02:05"},         {3600, ":", false, "1:0:0", "__1:_0:_0"},
               {3600, ":", true, "1:0:0", "_01:00:00"},      {3599999, ":", false, "999:59:59", "999:59:59"},
               {360000, "·", false, "100·0·0", "100·_0·_0"}, {125, "", true, "25", "____0205"},
               {125, " :", true, "2 :5", "____02 :05$"},     {-7, ":", true, "0:0", "____00:00"}};
  for (const auto& c : cases) {
    EXPECT_EQ(FormatTimeShort(c.seconds, c.separator), c.text);
    // The length counts code points, so "·" takes one place. There are seven digits and two
    // separators. Hidden hours leave three invisible digits and one more for their separator,
    // whatever its length: " :" therefore ends with a spare NUL, and an empty separator still
    // needs 8 places, not 7.
    std::u32string array(GetFormatTimeShortCharArrayLength(c.separator), U'#');
    FormatTimeShortNonAlloc(c.seconds, array, c.separator, c.pads);
    EXPECT_EQ(Spelled(Text::FromCodePoints(array)), c.array);
  }
}

TEST(TimeTexts, TheLongFormShowsTheTwoLargestUnits) {
  const struct {
    int seconds;
    bool pads;
    const char* text;
    const char* array;
  } cases[] = {{90, false, "1m 30s", "_1m 30s$"},
               {3599, false, "59m 59s", "59m 59s$"},
               {3660, true, "1h 1m", "01h 01m$"},
               {86400, false, "1d 0h", "001d _0h"},
               {86399999, false, "999d 23h", "999d 23h"}};
  for (const auto& c : cases) {
    // Smaller units are dropped, not rounded: 86399999 seconds are 999 days, 23:59:59 and show as
    // "999d 23h". In the array, days are filled with zeros to three digits even without padding.
    EXPECT_EQ(FormatTime(c.seconds, kTokens), c.text);
    std::u32string array(8, U'#');
    FormatTimeNonAlloc(c.seconds, array, kTokens, c.pads);
    EXPECT_EQ(Spelled(Text::FromCodePoints(array)), c.array);
  }
}

TEST(TimeTexts, WhatDoesNotFitIsRefusedBeforeAnythingIsWritten) {
  // One place short for both forms. The room is checked for the longest possible text, so even 5
  // seconds are refused.
  std::u32string narrow(7, U'#');
  std::u32string wide(20, U'#');
  EXPECT_THROW(FormatTimeShortNonAlloc(5, narrow, "", true), std::invalid_argument);
  // 1000 hours need a fourth digit, as do the 1000 days below, so a roomy array does not help.
  EXPECT_THROW(FormatTimeShortNonAlloc(3'600'000, wide, ":", true), std::invalid_argument);
  EXPECT_THROW(FormatTimeNonAlloc(5, {}, kTokens, true), std::invalid_argument);
  EXPECT_THROW(FormatTimeNonAlloc(5, narrow, kTokens, true), std::invalid_argument);
  EXPECT_THROW(FormatTimeNonAlloc(86'400'000, wide, kTokens, true), std::invalid_argument);
  EXPECT_EQ(narrow + wide, std::u32string(27, U'#'));
}

using TimeLabelTest = Testing::EngineTest;

TEST_F(TimeLabelTest, ShowsOnlyTheLatestTextAndNothingForItsInvisibleCharacters) {
  auto& label = SceneObject::Create("Countdown").Add<Label>();
  SetFormattedTimeAsText(label, 90000, "", {" days", " hours", " minutes", " seconds"}, false);
  EXPECT_EQ(Spelled(label.Text()), "001 days _1 hours");
  // The fraction is cut off, so 125.9 shows as 2 minutes and 5 seconds.
  SetFormattedTimeShortAsText(label, TimeSpan::FromSeconds(125.9), "Ends in ", ":", true);
  EXPECT_EQ(Spelled(label.Text()), "Ends in ____02:05");

  // The four zero-width spaces must add nothing to the width, or the label would be laid out wider
  // than its visible text.
  const std::optional<float> width = label.PreferredWidth();
  label.SetText("Ends in 02:05");
  EXPECT_EQ(label.PreferredWidth(), width);
}

}  // namespace
}  // namespace Tarnic::DateUtilities
