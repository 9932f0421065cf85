/*
 * Draws from a shuffle bag and from weighted items, checking guarantees exactly and frequencies
 * within a margin.
 */
#include "framework/randomness/shuffler.h"
#include "framework/randomness/weighted_randomizer.h"
#include "support/engine/engine_test.h"

namespace Tarnic::Tools::Extensions {
namespace {

using testing::UnorderedElementsAre;
using Draws = Testing::EngineTest;

TEST_F(Draws, AShuffleBagStartsFullAndNeverRepeatsItself) {
  Shuffler<int> bag(std::vector{0, 1, 2});
  const std::vector<int> cycle = bag.DrawCycle();
  EXPECT_THAT(cycle, UnorderedElementsAre(0, 1, 2));
  // Starting from the end of the first cycle makes the loop test the step between cycles as well
  // as the steps within one.
  for (int previous = cycle.back(), i = 0; i < 100; ++i) {
    const int next = bag.GetNext();
    ASSERT_NE(next, std::exchange(previous, next));
  }

  Shuffler<int> single(std::vector{5});
  EXPECT_EQ(single.GetNext() + single.GetNext(), 10);
  EXPECT_THROW(Shuffler<int>().GetNext(), std::invalid_argument);
}

TEST_F(Draws, WeightsDecideHowOftenAnItemIsDrawn) {
  // Item 0 enters with weight 0 and must never be drawn. The weights 2 and 6 then give items 1 and
  // 2 shares of 0.25 and 0.75.
  WeightedRandomizer<int> items(0, 0);
  items.Add(2, 1);
  items.Add(6, 2);
  items.Normalize();
  EXPECT_EQ(items.Entries()[1].Weight, 0.25);

  std::array<int, 3> counts{};
  for (int i = 0; i < 4000; ++i) ++counts.at(items.RandomElement());
  EXPECT_EQ(counts[0], 0);
  EXPECT_NEAR(counts[1], 1000, 100);
}

}  // namespace
}  // namespace Tarnic::Tools::Extensions
