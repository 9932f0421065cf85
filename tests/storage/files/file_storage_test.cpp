/*
 * Exercises the delayed file writes behind the store: a write waits in memory, where reads already
 * see it, until simulated time and frames let the worker save it. Some tests use a `FileStorage`
 * of their own, others go through `store`.
 */
#include "storage/files/file_storage.h"

#include "support/storage/storage_test.h"

namespace Tarnic::DataCacheLocalNS {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

using FileStorageThreads = Testing::StorageTest;

TEST_F(FileStorageThreads, ABurstIsWrittenOnceHalfASecondAfterItsLastWrite) {
  FileStorage files;
  for (int i = 0; i < 10; ++i) {
    files.SetString("a/b:c", std::to_string(i));
    RunSeconds(0.1);
  }
  // The loop ends 0.1 seconds after the last write, so this makes 0.4, still short of the half
  // second; the 0.2 below makes 0.6.
  RunSeconds(0.3);
  EXPECT_FALSE(KeyFile("a_b_c"));
  // Characters unfit for a file name become underscores, so this key and `a/b:c` share one file.
  EXPECT_EQ(files.GetString("a?b|c"), "9");
  RunSeconds(0.2);
  EXPECT_EQ(KeyFile("a_b_c"), "9");
}

TEST_F(FileStorageThreads, AnEmptyTextIsAbsentOnlyAfterARelaunch) {
  store->SetStringInFile("empty", "");
  EXPECT_EQ(store->GetStringFromFile("empty", "default"), "");
  Relaunch();
  EXPECT_EQ(store->GetStringFromFile("empty", "default"), "default");
}

TEST_F(FileStorageThreads, AFailedWriteIsLoggedOnceAndTriedAgainUntilItSucceeds) {
  const auto obstacle = FileStorage::StoragePath() / "key";
  FileStorage files;
  for (const char* text : {"kept", "kept again"}) {  // a success ends the failure, so the next one is news
    files.SetString("key", text);
    std::filesystem::remove(obstacle);  // only now: a first write that found a folder there would not try to replace it
    std::filesystem::create_directory(obstacle);
    RunSeconds(2.3);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Failed to save key : key. Will retry later. ")));

    std::filesystem::remove(obstacle);
    RunSeconds(0.6);
    EXPECT_EQ(KeyFile("key"), text);
  }
  // Failed attempts must not leave their temporary files behind.
  EXPECT_TRUE(std::filesystem::is_empty(config.dataDir / "staging"));
}

TEST_F(FileStorageThreads, AKeyThatCannotNameAFileIsRefusedOnceAndReadsAsAbsent) {
  store->SetStringInFile("a", "untouched");
  // The explicit length 3 keeps the null character inside the key. A path cut off at it would be
  // `a`, whose text is checked at the end. 256 characters is one more than the longest name
  // accepted below.
  for (const std::string& key :
       {std::string(), std::string("."), std::string(".."), std::string("a\0b", 3), std::string(256, 'k')}) {
    store->SetObject(key, 1);
    RunSeconds(2);
    EXPECT_FALSE(store->HasDataKey(key));
    EXPECT_FALSE(store->GetObject<int>(key));
    store->DeleteKey(key);
    EXPECT_EQ(log.TakeErrors().size(), 1u) << key;
  }
  EXPECT_EQ(KeyFile("a"), "untouched");
  EXPECT_TRUE(FileStorage::SaveKeyValuePair(std::string(255, 'k'), "the longest name"));
}

TEST_F(FileStorageThreads, WritesAndDeletesWinOverARunningFlush) {
  FileStorage files;
  // Repeated because the worker's progress at the moment of the change can differ from round to
  // round.
  for (int round = 0; round < 20; ++round) {
    for (const char* key : {"first", "changed", "deleted"}) files.SetString(key, "old");
    RunFrames();
    platform.Advance(1);
    RunFrames();  // ends with the worker at its writes
    files.SetString("changed", "new");
    files.DeleteKey("deleted");
    files.Flush();
    RunFrames();

    ASSERT_EQ(KeyFile("changed"), "new");
    ASSERT_FALSE(KeyFile("deleted"));
  }
}

}  // namespace
}  // namespace Tarnic::DataCacheLocalNS
