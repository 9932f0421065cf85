/*
 * Lends items from the pools and gives them back, first on one thread to check order and clearing,
 * then on four threads to check that no item has two holders.
 */
#include <thread>

#include "framework/pooling/collection_pools.h"
#include "support/engine/engine_test.h"

namespace Tarnic {
namespace {

using testing::ElementsAre;

TEST(Pools, HandBackTheNewestItemCleared) {
  Pooling::ListPool<int> lists(8);
  auto older = lists.GetOne();
  auto newer = lists.GetCopyOf({1, 2});
  const std::vector<int>* address = newer.get();
  EXPECT_THAT(*newer, ElementsAre(1, 2));
  // The last item returned is the first one lent again. Returning newer a second time, after it
  // was handed over, must add nothing.
  for (auto* item : {&older, &newer, &newer}) lists.ReturnOne(std::move(*item));

  const auto again = lists.GetOne();
  EXPECT_EQ(again.get(), address);
  EXPECT_TRUE(again->empty());
}

TEST(PoolsThreads, NeverLendOneItemTwiceAndNeedNoClearingFunction) {
  constexpr int kThreads = 4, kRounds = 2000;
  Pooling::GenericPool<int> counters;
  {
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i) {
      threads.emplace_back([&] {
        for (int round = 0; round < kRounds; ++round) {
          auto counter = counters.GetOne();
          ++*counter;
          counters.ReturnOne(std::move(counter));
        }
      });
    }
  }
  int total = 0;
  // The counters are not given back, so no value is added twice.
  for (int i = 0; i < kThreads; ++i) total += *counters.GetOne();
  EXPECT_EQ(total, kThreads * kRounds);
}

}  // namespace
}  // namespace Tarnic
