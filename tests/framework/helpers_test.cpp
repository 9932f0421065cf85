/*
 * Checks pools, easing curves, random draws and the small extension helpers against exact values
 * or, where chance is involved, against tolerances. Pool and easing tests use no engine, while
 * tests that draw at random or read assets run on the engine fixture under the alias Helpers. The
 * pool tests follow items out of a pool and back in, and the easing tests derive two forms of each
 * curve from the third. No state passes from one test to another.
 */
#include <thread>

#include "framework/easing/easings.h"
#include "framework/easing/interpolation.h"
#include "framework/extensions/asset_package_extensions.h"
#include "framework/extensions/color_extensions.h"
#include "framework/extensions/dictionary_extensions.h"
#include "framework/extensions/image_extensions.h"
#include "framework/extensions/list_extension.h"
#include "framework/pooling/collection_pools.h"
#include "framework/randomness/shuffler.h"
#include "framework/randomness/weighted_randomizer.h"
#include "support/engine/engine_test.h"

namespace Tarnic::Tools::Extensions {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Helpers = Testing::EngineTest;

TEST(Pools, HandBackTheNewestItemCleared) {
  Pooling::ListPool<int> lists(8);
  auto older = lists.GetOne();
  auto newer = lists.GetCopyOf({1, 2});
  const std::vector<int>* address = newer.get();
  EXPECT_THAT(*newer, ElementsAre(1, 2));
  // The order of return matters: newer goes back last, so it has to be the first one lent again.
  // It is listed twice to show that giving back a handle that has already been handed over does
  // not put a second entry in the pool.
  for (auto* item : {&older, &newer, &newer}) lists.ReturnOne(std::move(*item));

  const auto again = lists.GetOne();
  EXPECT_EQ(again.get(), address);
  // The list held 1 and 2 when it was returned, so the pool has to empty it before lending it
  // again.
  EXPECT_TRUE(again->empty());
}

TEST(PoolsThreads, NeverLendOneItemTwiceAndNeedNoClearingFunction) {
  constexpr int kThreads = 4, kRounds = 2000;
  Pooling::GenericPool<int> counters;
  {
    // The threads are joined when this vector goes out of scope, so the counters below are read
    // only after every round has finished.
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i) {
      threads.emplace_back([&] {
        for (int round = 0; round < kRounds; ++round) {
          auto counter = counters.GetOne();
          // The increment is deliberately not atomic. It is correct only while a single thread
          // holds the counter, so an item lent twice could lose a count.
          ++*counter;
          counters.ReturnOne(std::move(counter));
        }
      });
    }
  }
  int total = 0;
  // Each counter is dropped instead of returned, so the next call yields a different one. At most
  // four can exist, because a thread holds one at a time; if fewer were made, the pool adds new
  // ones that count as 0. Values survive a return as no clearing function was given, and the sum
  // must be 4 * 2000 = 8000.
  for (int i = 0; i < kThreads; ++i) total += *counters.GetOne();
  EXPECT_EQ(total, kThreads * kRounds);
}

TEST(Easing, EveryFamilyRunsFromZeroToOneAndItsThreeFormsAgree) {
  // The enumeration is walked by number: ten families start at 1, 4 and so on up to 28, each with
  // its in, out and in-out form at offsets 0, 1 and 2. Reordering the enumerators would break
  // this.
  for (int family = 1; family <= 28; family += 3) {
    const auto curve = [family](int form, float p) { return Easings::Interpolate(p, EasingFunctions(family + form)); };
    EXPECT_NEAR(curve(0, 0), 0, 1e-3) << family;
    EXPECT_NEAR(curve(0, 1), 1, 1e-3) << family;
    for (const float p : {0.1f, 0.3f, 0.55f, 0.8f, 0.95f}) {
      // The out form is the in form turned by half a circle, so for p = 0.3 it must equal 1 -
      // in(0.7).
      EXPECT_NEAR(curve(1, p), 1 - curve(0, 1 - p), 1e-4) << family << " at " << p;
      // The in-out form is the in form at half size up to the middle and the out form at half size
      // after it. For p = 0.8 the two checks look at 0.4 and 0.9.
      EXPECT_NEAR(curve(2, p / 2), curve(0, p) / 2, 1e-4) << family << " at " << p;
      EXPECT_NEAR(curve(2, 0.5f + p / 2), 0.5f + curve(1, p) / 2, 1e-4) << family << " at " << p;
    }
  }
  EXPECT_NEAR(Easings::Interpolate(0.5f, EasingFunctions::BOUNCE_EASE_OUT), 0.71875, 1e-5);
  // The comparison is exact: 1 - 2^(-10p) would still be about 0.999 here, so the curve has to
  // settle on 1 shortly before its end.
  EXPECT_EQ(Easings::Interpolate(0.9995f, EasingFunctions::EXPONENTIAL_EASE_OUT), 1);
  // The highest value used by the families above is 30. A value past it leaves the progress as it
  // is.
  EXPECT_EQ(Easings::Interpolate(0.3f, EasingFunctions(31)), 0.3f);
}

TEST(Easing, TheSmallFamilyOvershootsButItsBlendDoesNot) {
  using enum Interpolation::Type;
  const struct {
    Interpolation::Type type;
    float t, value;
  } cases[] = {{BounceOut, 0, 0}, {BounceOut, 0.34f, 0.74f}, {BounceOut, 0.9f, 1},    {Swing4Out, 0.5f, 1.375f},
               {SwingIn, 0, 1},   {Swing, 0.25f, -0.125f},   {Circle, 0.8f, 0.9583f}, {Boing, 2, 1},
               {Exp10Out, 1, 1}};
  // Curves may leave the range from 0 to 1, as Swing4Out does with 1.375 and Swing with -0.125.
  // The type is printed as a number to tell which row failed.
  for (const auto& c : cases) EXPECT_NEAR(Interpolation::Interpolate(c.type, c.t), c.value, 1e-4) << int(c.type);
  // Followed freely, a curve value of 1.375 would carry a blend from 10 to 20 on to 23.75. The
  // result must stop at the end value.
  EXPECT_EQ(Interpolation::Lerp(1, 10, 20, {2, Swing4Out}), 20);
}

TEST(TextHelpers, TryParseStopsAtTheLimitsAndRefusesTheRest) {
  const struct {
    const char* text;
    bool isParsed;
    int value;
  } cases[] = {
      {"42", true, 42}, {"99999999999", true, INT32_MAX}, {"-99999999999", true, INT32_MIN}, {"abc", false, 0}};
  for (const auto& c : cases) {
    // The preset -1 must be overwritten in every row, also in the one that is refused.
    int value = -1;
    EXPECT_EQ(StringExtensions::TryParse(c.text, value), c.isParsed) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  uint8_t byte = 1;
  EXPECT_TRUE(StringExtensions::TryParse("-1", byte));
  // The value is clamped before it is narrowed; a plain cast of -1 to a byte would give 255.
  EXPECT_EQ(byte, 0);
  EXPECT_THROW((void)StringExtensions::Parse<int>("99999999999"), std::invalid_argument);
}

TEST(TextHelpers, AColourFollowsFromTheTextsUtf16Units) {
  // The text counts as the surrogate pair D83D DE00, not as one code point or four bytes.
  EXPECT_EQ(ColorExtensions::GetHashCode("😀"), 0xD83D * 31 + 0xDE00);
  EXPECT_EQ(ColorExtensions::GetUniqueColor("", 1), Color::Hex(0xFF0000));
  // This text hashes to half the range, which is cyan.
  EXPECT_EQ(ColorExtensions::GetUniqueColor("polygenelubricants", 1), Color::Hex(0x00FFFF));
}

TEST(Collections, DictionariesKeepTheirFirstValueUnlessToldToReplaceIt) {
  // The first map that holds a key decides its value, so "a" stays 1 and the second map
  // contributes only "b".
  ValueMap fused = DictionaryExtensions::Fuse(std::vector<ValueMap>{{{"a", 1}}, {{"a", 2}, {"b", "x"}}});
  EXPECT_EQ(DictionaryExtensions::ConvertToJSON(fused).Dump(), R"({"a":1,"b":"x"})");
  DictionaryExtensions::Add(fused, {{"a", true}, {"c", Vec2(0)}}, true);
  EXPECT_EQ(DictionaryExtensions::ConvertToJSON(fused).Dump(), R"({"a":true,"b":"x"})");
  EXPECT_EQ(DictionaryExtensions::GetString(OrderedMap<int, float>{{1, 0.5f}}),
            "Directory<System.Int32, System.Single> :\nKey : 1 - Value : 0.5");
}

TEST_F(Helpers, ListsAreWalkedPrintedAndFiltered) {
  std::vector list{0, 1, 2};
  const std::vector<int> empty;
  std::vector<int> walk;
  for (int i = 0; i < 7; ++i) walk.push_back(ListExtension::PingPongElement(list, i));
  // Both ends appear twice because the way back starts on the last item again.
  EXPECT_THAT(walk, ElementsAre(0, 1, 2, 2, 1, 0, 0));
  EXPECT_EQ(ListExtension::ClampElement(list, 9), 2);
  EXPECT_THROW((void)ListExtension::ClampElement(empty, 0), std::out_of_range);
  EXPECT_THROW((void)ListExtension::LoopElement(empty, 0), std::out_of_range);
  EXPECT_EQ(ListExtension::GetFirstXItem(list, 10), list);
  // An empty list gives the default value here, whereas ClampElement and LoopElement throw.
  EXPECT_EQ(ArrayExtension::Random(empty), 0);
  EXPECT_EQ(ArrayExtension::GetString(list), "[3]:\n\t0,\n\t1,\n\t2");
  EXPECT_THAT(IEnumerableExtensions::ReplaceFilter(list, 9, [](int item) { return item != 1; }), ElementsAre(1, 9, 9));

  std::set<int> drawnInOneFrame;
  for (int i = 0; i < 60; ++i) drawnInOneFrame.insert(ListExtension::RandomElement(walk));
  EXPECT_THAT(drawnInOneFrame, ElementsAre(0, 1, 2));
}

TEST_F(Helpers, AShuffleBagStartsFullAndNeverRepeatsItself) {
  Shuffler<int> bag(std::vector{0, 1, 2});
  const std::vector<int> cycle = bag.DrawCycle();
  EXPECT_THAT(cycle, UnorderedElementsAre(0, 1, 2));
  // The last item of the first cycle is carried over, so the check also covers the seam where the
  // bag is refilled: a new cycle must not open with the item that closed the old one.
  for (int previous = cycle.back(), i = 0; i < 100; ++i) {
    const int next = bag.GetNext();
    // The exchange hands back the previous item for the comparison and stores the new one in the
    // same step.
    ASSERT_NE(next, std::exchange(previous, next));
  }

  Shuffler<int> single(std::vector{5});
  // With one item a repeat can't be avoided, so the bag must give it again instead of searching
  // for another.
  EXPECT_EQ(single.GetNext() + single.GetNext(), 10);
  EXPECT_THROW(Shuffler<int>().GetNext(), std::invalid_argument);
}

TEST_F(Helpers, WeightsDecideHowOftenAnItemIsDrawn) {
  // The constructor adds the first entry, item 0 with weight 0. Add takes the weight before the
  // item, so the weights are 0, 2 and 6, and normalising gives 2 / 8 = 0.25 for item 1.
  WeightedRandomizer<int> items(0, 0);
  items.Add(2, 1);
  items.Add(6, 2);
  items.Normalize();
  EXPECT_EQ(items.Entries()[1].weight, 0.25);

  std::array<int, 3> counts{};
  for (int i = 0; i < 4000; ++i) ++counts.at(items.RandomElement());
  EXPECT_EQ(counts[0], 0);
  // A quarter of 4000 draws is 1000. The standard deviation is about 27, so a margin of 100 rarely
  // fails by chance.
  EXPECT_NEAR(counts[1], 1000, 100);
}

TEST(Images, ASpriteIsItsWholeTextureOnlyWhenBothSidesMatch) {
  using namespace ImageExtensions;
  const auto texture = std::make_shared<Texture>(Image(8, 4, {200, 100, 50, 128}));
  const auto spriteOf = [&](PixelRect area) { return std::make_shared<Sprite>(TextureRegion{texture, area}); };
  EXPECT_EQ(GetSpecificTexture(spriteOf({0, 0, 8, 4})), texture);
  // A sprite of half the height can't share the texture and gets one of its own size.
  EXPECT_EQ(GetSpecificTexture(spriteOf({0, 0, 8, 2}))->Height(), 2);

  EXPECT_EQ(Rescale(*spriteOf({0, 0, 8, 4}), 4, 4)->Size(), Vec2(4, 2));
  EXPECT_EQ(LoadTexture(GetBytes(*Colorize(*texture, {0.5f, 1, 0, 0})))->Contents(), Image(8, 4, {100, 100, 0, 128}));
}

TEST_F(Helpers, APackageSaysWhetherItHoldsANameWhateverItsType) {
  AddAsset("pack/count.json", "3");
  std::optional<int> count;
  std::optional<std::vector<int>> list;
  std::optional<AssetHandle<int>> request;
  EXPECT_TRUE(AssetPackageExtensions::TryGetObject("pack", "count.json", count));
  EXPECT_EQ(count, 3);
  EXPECT_TRUE(AssetPackageExtensions::TryGetObject("pack", "count.json", list));
  // The name was found, but its content does not fit the asked type, so true goes together with an
  // empty result.
  EXPECT_EQ(list, std::nullopt);
  EXPECT_FALSE(AssetPackageExtensions::TryGetObjectAsync("pack", "other.json", request));
}

}  // namespace
}  // namespace Tarnic::Tools::Extensions
