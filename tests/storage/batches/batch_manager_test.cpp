/*
 * Checks a manager that gathers entries into stored batches and offers them, newest batch first,
 * to a processing function whose answer decides whether a batch is deleted or kept. The fixture
 * records each offer and answers through a replaceable function. Opening another manager on the
 * same store takes up the batches left there, which is how the tests see what survived.
 */
#include "storage/batches/batch_manager.h"

#include "support/framework/services_test.h"
#include "support/storage/storage_test.h"

namespace Tarnic::BatchProcessor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum BATCH_RESPONSE;
using Entries = std::vector<int>;

class Batches : public Testing::StorageTest {
 protected:
  /// A manager that flushes every ten seconds, records what it is offered and answers through `answer`.
  void Open(unsigned itemLimit, unsigned maxBatches = 100) {
    const auto process = [this](const std::shared_ptr<Batch<int>>& batch) {
      offered.push_back(batch->Items());
      return answer(batch->Items().front());
    };
    // 10 is the time frame in seconds; "test" ends the keys in the store and "Test" appears in log
    // messages.
    manager = std::make_unique<BatchManager<int>>(
        *store, process, BatchOptions::WithSizeAndTimeLimit(10, itemLimit, "test", maxBatches, 0), "Test");
  }
  void Add(const Entries& entries) {
    for (const int entry : entries) manager->AddToBatch(entry);
  }
  std::vector<Entries> Flush() {
    Await(manager->Flush());
    return std::exchange(offered, {});
  }
  void AlwaysAnswer(BATCH_RESPONSE response) {
    answer = [response](int) { return CompletedTask(response); };
  }

  std::unique_ptr<BatchManager<int>> manager;
  std::function<Task<BATCH_RESPONSE>(int firstEntry)> answer = [](int) { return CompletedTask(REMOVE); };
  std::vector<Entries> offered;
};

TEST(BatchOptions, AreCheckedAndCapped) {
  EXPECT_THROW((void)BatchOptions::WithSizeAndTimeLimit(0, 0, "x", 1, 0), std::invalid_argument);
  EXPECT_THROW((void)BatchOptions::WithSizeAndTimeLimit(1, 1, "", 1, 0), std::invalid_argument);
  const auto options = BatchOptions::WithSizeAndTimeLimit(120, 60, "x", 60'000, 0);
  // Values that are too large are capped, not refused: 120 seconds become 90, and 60,000 batches
  // become 50,000.
  EXPECT_EQ(options.TimeFrameInSeconds(), 90);
  EXPECT_EQ(options.MaxBatchesToKeep(), 50'000);
}

TEST_F(Batches, HoldOneMoreThanTheLimitAndAreOfferedNewestFirst) {
  Open(2, 2);
  // A limit of 2 gives batches of three, so six entries fill the two batches allowed and the
  // seventh is refused.
  Add({1, 2, 3, 4, 5, 6});
  EXPECT_FALSE(manager->AddToBatch(7));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("[Test] Max batches reached, entry discarded."));
  EXPECT_THAT(Flush(), ElementsAre(Entries{4, 5, 6}, Entries{1, 2, 3}));
  EXPECT_THAT(Flush(), IsEmpty());
}

TEST_F(Batches, OnlyRemoveDeletesABatchAndTheRestSurviveARelaunch) {
  Open(0);
  Add({1, 2});
  const std::string removed = manager->AddToBatch(3).value();
  const std::string failed = manager->AddToBatch(4).value();
  Add({5});
  // Limit 0 puts each entry in a batch of its own. Newest first, 5 is kept for a retry, 4 throws
  // and is kept with one attempt counted, 3 is deleted, and 2 ends the walk, so 1 is not offered
  // until the next flush.
  answer = [](int entry) {
    if (entry == 4) throw std::runtime_error("no network");
    return CompletedTask(std::map<int, BATCH_RESPONSE>{{5, RETRY}, {3, REMOVE}, {2, STOP_PROCESSING_QUEUE}}.at(entry));
  };
  EXPECT_THAT(Flush(), ElementsAre(Entries{5}, Entries{4}, Entries{3}, Entries{2}));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no network")));

  manager.reset();
  Relaunch();
  EXPECT_FALSE(KeyFile(removed));
  EXPECT_EQ(KeyFile(failed), R"({"value":{"itemsToBatch":[4],"id":")" + failed + R"(","attempts":1}})");
  AlwaysAnswer(REMOVE);
  Open(0);
  EXPECT_THAT(Flush(), ElementsAre(Entries{5}, Entries{4}, Entries{2}, Entries{1}));
}

TEST_F(Batches, EntriesAddedDuringAFlushWaitForTheNextOne) {
  const TaskCompletionSource<BATCH_RESPONSE> reply;
  answer = [&](int) { return reply.GetTask(); };
  Open(10);
  Add({1});
  const Task<> running = manager->Flush();
  // The first batch is being offered, so 2 goes into a new one, and a second Flush returns at once
  // without offering it.
  Add({2});
  EXPECT_TRUE(manager->Flush().IsDone());

  reply.SetResult(REMOVE);
  Await(running);
  EXPECT_THAT(std::exchange(offered, {}), ElementsAre(Entries{1}));
  EXPECT_THAT(Flush(), ElementsAre(Entries{2}));
}

TEST_F(Batches, FlushOnFocusLossAndThenOnTheTimer) {
  AlwaysAnswer(RETRY);
  Open(10);
  Add({1});
  RunSeconds(15);
  EXPECT_THAT(offered, IsEmpty());
  // Before the first focus loss 15 seconds bring no offer; after it the timer adds two in 25
  // seconds, ten apart. RETRY keeps the batch, so the same one comes each time.
  StayAway(0);
  EXPECT_EQ(offered.size(), 1u);
  RunSeconds(25);
  EXPECT_EQ(offered.size(), 3u);

  manager->Dispose();
  StayAway(0);
  RunSeconds(25);
  EXPECT_EQ(offered.size(), 3u);
}

TEST_F(Batches, DisposeEndsARunningWalkAndKeepsItsBatches) {
  const TaskCompletionSource<BATCH_RESPONSE> reply;
  answer = [&](int) { return reply.GetTask(); };
  Open(0);
  Add({1, 2});
  manager->Flush().Forget();
  // The walk is waiting for the answer on batch 2. After Dispose the late REMOVE deletes nothing
  // and 1 is not offered, so a new manager finds both.
  manager->Dispose();
  reply.SetResult(REMOVE);
  RunSeconds(15);
  EXPECT_THAT(std::exchange(offered, {}), ElementsAre(Entries{2}));

  Open(0);
  EXPECT_THAT(Flush(), ElementsAre(Entries{2}, Entries{1}));
}

TEST_F(Batches, TheOlderLayoutIsMigratedAndLostBatchesAreDropped) {
  // "lost" has no stored batch and "empty" no items, so both are dropped. The busy batch is listed
  // before the failed one, and the last listed is offered first.
  store->SetStringInFile("BatchManager_batches_test", R"({"value":["lost"]})");
  store->SetStringInFile("FailedBatchestest", R"({"value":[{"itemsToBatch":[2],"id":"failed"}]})");
  store->SetStringInFile("OnProcessBatchestest", R"({"value":[{"itemsToBatch":[1],"id":"busy"},{"id":"empty"}]})");
  AlwaysAnswer(RETRY);
  Open(10);

  EXPECT_FALSE(store->HasDataKey("FailedBatchestest") || store->HasDataKey("OnProcessBatchestest"));
  EXPECT_THAT(Flush(), ElementsAre(Entries{2}, Entries{1}));
  EXPECT_EQ(store->GetStringFromFile("BatchManager_batches_test"), R"({"value":["busy","failed"]})");
  EXPECT_FALSE(store->HasDataKey("empty"));
}

using BatchesAtStartUp = Testing::ServicesTest;

TEST_F(BatchesAtStartUp, WhatTheLastRunLeftIsFlushedOnceTheServicesHaveStarted) {
  using DataCacheLocalNS::DataCacheLocal;
  int offers = 0;
  const auto open = [&] {
    const auto process = [&](const auto&) {
      ++offers;
      return CompletedTask(REMOVE);
    };
    return std::make_unique<BatchManager<int>>(Get<DataCacheLocal>(), process,
                                               BatchOptions::WithSizeAndTimeLimit(10, 5, "test", 9, 0), "Test");
  };
  StartServices<DataCacheLocal>();
  // The manager is gone at the end of this statement, so the entry has to be in the store already.
  open()->AddToBatch(1);
  Relaunch();
  EXPECT_EQ(offers, 0);
  // The services are up by now, so creating the manager offers the batch at once, with no frame
  // run.
  open();
  EXPECT_EQ(offers, 1);
}

}  // namespace
}  // namespace Tarnic::BatchProcessor
