/*
 * Checks the text helpers on UTF-8 input: splitting, case, conversion between encodings and URL
 * escapes, then the text forms of bytes, colours and GUIDs. Malformed input is part of most
 * groups.
 */
#include "engine/data/text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/data/base64.h"
#include "engine/data/color_text.h"
#include "engine/data/guid.h"

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(Text, SplitsTrimsAndReplaces) {
  // Four separators always give five pieces, empty ones included.
  EXPECT_THAT(Text::Split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
  EXPECT_THAT(Text::Split(",a,,b,", ',', Text::EmptyPieces::Drop), ElementsAre("a", "b"));
  EXPECT_EQ(Text::Trim(" \t a b\r\n"), "a b");
  // Inserted text is not searched again, or this replacement would never end.
  EXPECT_EQ(Text::Replace("aXaXa", "a", "aa"), "aaXaaXaa");
  EXPECT_EQ(Text::ToLower("ÉTÉ Ω I"), "été ω i");
}

TEST(Text, ConvertsBetweenEncodingsAndNeverCutsACharacter) {
  // The four characters take one, two, three and four bytes. Cutting at 5 bytes keeps 1 + 2,
  // because the euro sign would end at byte 6.
  const std::string text = "aé€\U0001F981";
  EXPECT_EQ(Text::ToUtf16(text), u"aé€\U0001F981");
  EXPECT_EQ(Text::FromUtf16(Text::ToUtf16(text)), text);
  EXPECT_EQ(Text::TruncateBytes(text, 5), "aé");
  EXPECT_EQ(Text::TruncateCodePoints(text, 3), "aé€");
  // Each malformed sequence becomes one replacement character as a whole, not one per byte.
  for (const char* malformed : {"\x80", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    EXPECT_EQ(Text::ToCodePoints(malformed), U"\uFFFD");
  }
}

TEST(Text, EscapesUrlsInFormStyle) {
  EXPECT_EQ(Text::EscapeUrl("a b&c=é+.-_"), "a+b%26c%3D%C3%A9%2B.-_");
  EXPECT_EQ(Text::UnescapeUrl("a+b%26%c3%a9"), "a b&é");
  EXPECT_EQ(Text::UnescapeUrl("%zz%4"), "%zz%4");
}

TEST(Base64, RoundTripsEveryPaddingAndRefusesOtherText) {
  const std::pair<std::string, const char*> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\xFB\xFF\0", 3), "+/8A"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Base64::Encode(bytes), text);
    EXPECT_EQ(Base64::Decode(text), bytes);
    EXPECT_EQ(Base64::Decode(Base64::EncodeUrl(bytes)), bytes);
  }
  EXPECT_EQ(Base64::EncodeUrl("\xFB\xFF"), "-_8");
  for (const char* text : {"Z", "Zg=", "Z=g=", "Zm9v!", "===="}) EXPECT_FALSE(Base64::Decode(text)) << text;
}

TEST(ColorText, ReadsShortAndLongForms) {
  // The short form doubles each digit: f80 becomes FF8800.
  EXPECT_EQ(ColorText(ParseColor("#f80").value()), "#FF8800");
  EXPECT_EQ(ColorText(ParseColor("#12345680").value()), "#12345680");
  for (const char* text : {"", "#", "FF8800", "#12345", "#GG0000"}) EXPECT_FALSE(ParseColor(text)) << text;
}

TEST(Guid, IsVersionFourAndNeverRepeats) {
  EXPECT_THAT(Guid::New().ToString(),
              testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  EXPECT_NE(Guid::New().ToDigits(), Guid::New().ToDigits());
}

}  // namespace
}  // namespace Engine
