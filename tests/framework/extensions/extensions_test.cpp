/*
 * Pins the results of the text, colour, dictionary, list, enum, image and asset package helpers to
 * worked values. The tests share no state: each builds its own input, calls the helpers and
 * compares whole results, down to printed text and pixels. Those that draw random items or read an
 * asset run on the engine fixture, here named Helpers; the others are plain tests without a
 * fixture.
 */
#include "framework/extensions/asset_package_extensions.h"
#include "framework/extensions/color_extensions.h"
#include "framework/extensions/dictionary_extensions.h"
#include "framework/extensions/enum_utils.h"
#include "framework/extensions/enumerable_extensions.h"
#include "framework/extensions/image_extensions.h"
#include "framework/extensions/list_extension.h"
#include "support/engine/engine_test.h"

namespace Tarnic::Tools::Extensions {
namespace {

using testing::ElementsAre;
using Helpers = Testing::EngineTest;

TEST(TextHelpers, TryParseStopsAtTheLimitsAndRefusesTheRest) {
  const struct {
    const char* text;
    bool isParsed;
    int value;
  } cases[] = {
      {"42", true, 42}, {"99999999999", true, INT32_MAX}, {"-99999999999", true, INT32_MIN}, {"abc", false, 0}};
  for (const auto& c : cases) {
    // Starting from -1 shows that a refused text still writes the result: "abc" must leave 0, not
    // the old -1.
    int value = -1;
    EXPECT_EQ(StringExtensions::TryParse(c.text, value), c.isParsed) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  uint8_t byte = 1;
  // A number outside the type's range counts as parsed and is held at the nearest limit, so -1
  // becomes 0 in an unsigned byte. Parse is stricter and throws for such a number.
  EXPECT_TRUE(StringExtensions::TryParse("-1", byte));
  EXPECT_EQ(byte, 0);
  EXPECT_THROW((void)StringExtensions::Parse<int>("99999999999"), std::invalid_argument);
}

TEST(TextHelpers, AColourFollowsFromTheTextsUtf16Units) {
  // The emoji lies outside the basic plane and so has two UTF-16 units. The hash multiplies by 31
  // before adding the next unit: 55357 * 31 + 56832 = 1772899. Hashing the UTF-8 bytes would give
  // another number and so other colours.
  EXPECT_EQ(ColorExtensions::GetHashCode("😀"), 0xD83D * 31 + 0xDE00);
  EXPECT_EQ(ColorExtensions::GetUniqueColor("", 1), Color::Hex(0xFF0000));
  // This text hashes to half the range, which is cyan.
  EXPECT_EQ(ColorExtensions::GetUniqueColor("polygenelubricants", 1), Color::Hex(0x00FFFF));
}

TEST(Collections, DictionariesKeepTheirFirstValueUnlessToldToReplaceIt) {
  ValueMap fused = DictionaryExtensions::Fuse(std::vector<ValueMap>{{{"a", 1}}, {{"a", 2}, {"b", "x"}}});
  EXPECT_EQ(DictionaryExtensions::ConvertToJSON(fused).Dump(), R"({"a":1,"b":"x"})");
  // The last argument lets the new value of "a" win over the old one. The vector under "c" is
  // accepted too, but does not appear in the JSON.
  DictionaryExtensions::Add(fused, {{"a", true}, {"c", Vec2(0)}}, true);
  EXPECT_EQ(DictionaryExtensions::ConvertToJSON(fused).Dump(), R"({"a":true,"b":"x"})");
  EXPECT_EQ(DictionaryExtensions::GetString(OrderedMap<int, float>{{1, 0.5f}}),
            "Directory<System.Int32, System.Single> :\nKey : 1 - Value : 0.5");
}

TEST_F(Helpers, ListsAreWalkedPrintedAndFiltered) {
  std::vector list{0, 1, 2};
  const std::vector<int> empty;
  std::vector<int> walk;
  // With three items the walk repeats every six steps and visits each end twice in a row, so index
  // 3 gives 2 again and index 6 is back at 0.
  for (int i = 0; i < 7; ++i) walk.push_back(ListExtension::PingPongElement(list, i));
  EXPECT_THAT(walk, ElementsAre(0, 1, 2, 2, 1, 0, 0));
  EXPECT_EQ(ListExtension::ClampElement(list, 9), 2);
  EXPECT_THROW((void)ListExtension::ClampElement(empty, 0), std::out_of_range);
  EXPECT_THROW((void)ListExtension::LoopElement(empty, 0), std::out_of_range);
  EXPECT_EQ(ListExtension::GetFirstXItem(list, 10), list);
  EXPECT_EQ(ArrayExtension::Random(empty), 0);
  EXPECT_EQ(ArrayExtension::GetString(list), "[3]:\n\t0,\n\t1,\n\t2");
  // Items that meet the condition are the ones replaced. The kept 1 comes first and the two 9s
  // after it, so positions are not preserved.
  EXPECT_THAT(IEnumerableExtensions::ReplaceFilter(list, 9, [](int item) { return item != 1; }), ElementsAre(1, 9, 9));

  std::set<int> drawnInOneFrame;
  // No frame is run between the draws, so a generator that depended on the frame alone would yield
  // a single value here.
  for (int i = 0; i < 60; ++i) drawnInOneFrame.insert(ListExtension::RandomElement(walk));
  EXPECT_THAT(drawnInOneFrame, ElementsAre(0, 1, 2));
}

// The names are declared out of numeric order so that sorting by value can be told from
// declaration order.
enum class Suit { Spades = 2, Hearts = 0, Clubs = 1 };
ENUM_NAMES(Suit, Spades, Hearts, Clubs)

TEST(Collections, EnumerationMembersComeByValueAndLoop) {
  using enum Suit;
  EXPECT_THAT(EnumUtils::GetValues<Suit>(), ElementsAre(Hearts, Clubs, Spades));
  // The index wraps around the three members in value order: 4 % 3 = 1, which is Clubs. Negative
  // indexes are refused instead of wrapped.
  EXPECT_EQ(EnumUtils::LoopElement<Suit>(4), Clubs);
  EXPECT_THROW((void)EnumUtils::LoopElement<Suit>(-1), std::out_of_range);
  EXPECT_TRUE(EnumUtils::HasFlag(Spades, Hearts));  // no bits at all
  EXPECT_FALSE(EnumUtils::HasFlag(Clubs, Spades));
}

TEST(Images, ASpriteIsItsWholeTextureOnlyWhenBothSidesMatch) {
  using namespace ImageExtensions;
  const auto texture = std::make_shared<Texture>(Image(8, 4, {200, 100, 50, 128}));
  const auto spriteOf = [&](PixelRect area) { return std::make_shared<Sprite>(TextureRegion{texture, area}); };
  EXPECT_EQ(GetSpecificTexture(spriteOf({0, 0, 8, 4})), texture);
  EXPECT_EQ(GetSpecificTexture(spriteOf({0, 0, 8, 2}))->Height(), 2);

  // The sprite is fitted into the 4 by 4 box with its proportions kept: the width allows a factor
  // of 0.5, so 8 by 4 becomes 4 by 2.
  EXPECT_EQ(Rescale(*spriteOf({0, 0, 8, 4}), 4, 4)->Size(), Vec2(4, 2));
  // The tint multiplies the colour channels, 200 * 0.5 = 100 and 50 * 0 = 0, while alpha stays 128
  // although the tint's own alpha is 0. Encoding and loading again must not change a pixel.
  EXPECT_EQ(LoadTexture(GetBytes(*Colorize(*texture, {0.5f, 1, 0, 0})))->Contents(), Image(8, 4, {100, 100, 0, 128}));
}

TEST_F(Helpers, APackageSaysWhetherItHoldsANameWhateverItsType) {
  AddAsset("pack/count.json", "3");
  std::optional<int> count;
  std::optional<std::vector<int>> list;
  std::optional<AssetHandle<int>> request;
  EXPECT_TRUE(AssetPackageExtensions::TryGetObject("pack", "count.json", count));
  EXPECT_EQ(count, 3);
  // The answer is about the name only: the asset exists, so the call returns true, yet a plain
  // number can't be read as a list and the result stays empty.
  EXPECT_TRUE(AssetPackageExtensions::TryGetObject("pack", "count.json", list));
  EXPECT_EQ(list, std::nullopt);
  EXPECT_FALSE(AssetPackageExtensions::TryGetObjectAsync("pack", "other.json", request));
}

}  // namespace
}  // namespace Tarnic::Tools::Extensions
