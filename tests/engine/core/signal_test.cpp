/*
 * Checks how a signal tells handlers apart and that a raise survives changes to its handlers.
 */
#include "engine/core/signal.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Counter : Owner {
  void Add(int amount) { total += amount; }
  void Subtract(int amount) { total -= amount; }
  int total = 0;
};

TEST(Signal, KeysHandlersByOwnerAndMethod) {
  Signal<int> signal;
  Counter a, b;
  signal.Add(&a, &Counter::Add);
  signal.AddUnique(&a, &Counter::Add);
  signal.Add(&b, &Counter::Add);
  signal.Add(&b, &Counter::Subtract);
  signal.Remove(&b, &Counter::Add);
  signal.Raise(5);
  EXPECT_EQ(a.total, 5);
  EXPECT_EQ(b.total, -5);
}

TEST(Signal, MayChangeOrGoWhileRaised) {
  auto signal = std::make_unique<Signal<int>>();
  auto destroyed = std::make_unique<Counter>();
  Counter removed, added, kept;
  // Added first, this handler runs before the rest. The handlers of destroyed and removed must
  // then be skipped and the new one not called, while the second handler of kept still runs
  // although the signal is gone.
  signal->Add(&kept, [&](int) {
    destroyed.reset();
    signal->RemoveAll(&removed);
    signal->Add(&added, &Counter::Add);
    signal.reset();
  });
  for (Counter* counter : {destroyed.get(), &removed, &kept}) signal->Add(counter, &Counter::Add);

  signal->Raise(1);
  EXPECT_EQ(removed.total, 0);
  EXPECT_EQ(added.total, 0);
  EXPECT_EQ(kept.total, 1);
}

}  // namespace
}  // namespace Engine
