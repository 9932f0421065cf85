/*
 * Covers the number layer from text to arithmetic: parsing and reading with an error kind, casts
 * that stop at the target's limits, the text of a Value, and exact BigInt results. OrderedMap and
 * Random are checked here too. Conversions are probed right at and just past the edges of their
 * types, where an off-by-one or a lossy step through double would show.
 */
#include "engine/data/numbers.h"

#include "engine/data/big_int.h"
#include "engine/data/random.h"
#include "engine/data/value.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

enum class Source { SYNCED, EMULATED };
ENUM_NAMES(Source, SYNCED, EMULATED)

TEST(Numbers, ParsesOnlyWholeInvariantTexts) {
  EXPECT_EQ(ParseNumber<int>(" +42 "), 42);
  EXPECT_EQ(ParseNumber<std::int64_t>("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(ParseNumber<double>("-1.5e3"), -1500);
  // A value too small for float becomes 0 and still counts as parsed, whereas 1e39 below is an
  // overflow.
  EXPECT_EQ(ParseNumber<float>("1e-60"), 0);
  for (const char* text : {"", "-", "--1", "+-1", "1 2", "1,5", "0x10", "12abc", "inf"}) {
    EXPECT_FALSE(ParseNumber<int>(text)) << text;
    EXPECT_FALSE(ParseNumber<double>(text)) << text;
  }
}

TEST(Numbers, TellsOverflowFromMalformedText) {
  int whole = 7;
  unsigned natural = 7;
  float real = 7;
  EXPECT_EQ(ReadNumber("2147483648", whole), NumberError::Overflow);
  EXPECT_EQ(ReadNumber("-1", natural), NumberError::Overflow);
  EXPECT_EQ(ReadNumber("1e39", real), NumberError::Overflow);
  EXPECT_EQ(ReadNumber("1.5", whole), NumberError::Malformed);
  // A failed read leaves its target as it was.
  EXPECT_EQ(whole, 7);
}

TEST(Numbers, CastsStopAtTheLimits) {
  // This float is 2^31, one above the largest int, where a plain cast would be undefined.
  EXPECT_EQ(SaturatingCast<int>(2147483648.0f), std::numeric_limits<int>::max());
  EXPECT_EQ(SaturatingCast<std::int64_t>(-1e300), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(SaturatingCast<int>(std::nan("")), 0);
  EXPECT_EQ(SaturatingCast<int>(-2.9), -2);
  EXPECT_EQ(SaturatingCast<unsigned>(-5), 0u);
}

TEST(Value, HasTheInvariantTextOfItsType) {
  // Floats are written with at most seven significant digits, so 12345678 turns into exponent
  // form. Doubles get as many digits as they need to read back exactly.
  const std::pair<Value, const char*> cases[] = {
      {true, "True"},
      {-3, "-3"},
      {1 / 3.0f, "0.3333333"},
      {12345678.0f, "1.234568E+07"},
      {2.0f, "2"},
      {0.1 + 0.2, "0.30000000000000004"},
      {"text", "text"},
      {Source::EMULATED, "EMULATED"},
      {std::optional(5), "5"},
      {DateTimeOffset{DateTime(2024, 5, 1, 14, 3, 7), TimeSpan::FromHours(-3.5)}, "05/01/2024 14:03:07 -03:30"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(value.ToString(), text);
  EXPECT_TRUE(Value(std::optional<std::string>()).IsNull());
  EXPECT_EQ(Value(300).As<std::uint8_t>(), 255);
  EXPECT_EQ(Value(Source::EMULATED).As<Source>(), Source::EMULATED);
  EXPECT_FALSE(Value("3").As<int>());
}

TEST(OrderedMap, KeepsTheOrderOfFirstInsertion) {
  OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
  // Overwriting "z" keeps its place, while "a" is removed and then added again, so it moves to the
  // end: 4, 3, 5.
  map.Set("z", 4);
  map.Remove("a");
  map["a"] = 5;
  EXPECT_FALSE(map.TryAdd("m", 9));
  EXPECT_THAT(map.Values(), testing::ElementsAre(4, 3, 5));
}

TEST(BigInt, IsExactAndTruncatesTowardZero) {
  const BigInt big = BigInt::Pow(10, 30);
  EXPECT_EQ((big * big + 1) % big, 1);
  // Quotient and remainder belong together: 2 * -3 + -1 = -7.
  EXPECT_EQ(BigInt(-7) / 2, -3);
  EXPECT_EQ(BigInt(-7) % 2, -1);
  EXPECT_EQ(BigInt::FromDouble(0x1p63).ToString(), "9223372036854775808");
  EXPECT_EQ(big.ToInt64(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(BigInt::Parse(" -010 "), -10);
  for (const char* text : {"", "-", "1 0", "1.5", "0x1F"}) EXPECT_FALSE(BigInt::Parse(text)) << text;
  EXPECT_THROW((void)(big / BigInt()), std::domain_error);
  EXPECT_THROW((void)BigInt::FromDouble(std::nan("")), std::domain_error);
}

using RandomTest = Testing::EngineTest;

TEST_F(RandomTest, FollowsThePlatformSeedAndCoversItsRange) {
  // Compares first draws, so nothing in this test may draw from the shared generator earlier.
  EXPECT_EQ(Random::Shared().NextBits(), Random(platform.seed).NextBits());

  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(Random::Shared().Range(-2, 2));
  // The upper bound is excluded, so 2 must not appear.
  EXPECT_THAT(drawn, testing::ElementsAre(-2, -1, 0, 1));
  EXPECT_EQ(Random::Shared().Range(3, 3), 3);
}

}  // namespace
}  // namespace Engine
