/*
 * Checks the local store against what is really on disk: a test writes through `store`, relaunches
 * so that values must come from storage, then compares the getters with the raw text from
 * `KeyFile`. Before a relaunch the getters may answer from memory, so the place of `Relaunch`
 * decides what a check proves. Errors are taken out of the log as they are checked, so a loop can
 * count them anew in each round.
 */
#include "storage/data_cache_local.h"

#include "engine/io/preferences.h"
#include "storage/stored_tokens.h"
#include "support/storage/storage_test.h"

namespace Tarnic::DataCacheLocalNS {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

struct Score {
  int points = 0;
  JSON_FIELDS(points)
};
// The numeric values reach the disk, so reordering the enumerators would change the meaning of
// saved maps.
enum class Place { First, Second, Third };

static_assert(DataCacheLocal::IsSupportedType<std::vector<Score>>() && !DataCacheLocal::IsSupportedType<std::mutex>());

using LocalStore = Testing::StorageTest;

TEST_F(LocalStore, EveryKindSurvivesARelaunchInItsStoredForm) {
  store->SetInt("int", -4);
  store->SetBool("bool", true);
  store->SetFloat("float", 0.1f);
  // Too large for a double to hold exactly, so a detour through floating point would lose the
  // final 1.
  store->SetLong("long", 638'500'000'000'000'001);
  store->SetString("text", "é");
  store->SetStringInFile("file", "long text");
  store->SetObject("list", std::vector<std::string>{"a", "b"});
  // The `false` leaves out the `{"value":...}` wrapper, and the read below has to pass it too.
  store->SetObject("bare", Score{3}, false);
  store->SetDictionary("map", OrderedMap<Place, int>{{Place::Third, 1}, {Place::First, 5}});
  Relaunch();

  EXPECT_EQ(store->GetInt("int"), -4);
  EXPECT_EQ(store->GetInt("bool"), 1);
  EXPECT_EQ(store->GetFloat("float"), 0.1f);
  EXPECT_EQ(store->GetString("long"), "638500000000000001");
  EXPECT_EQ(store->GetLong("long"), 638'500'000'000'000'001);
  EXPECT_EQ(store->GetString("text"), "é");
  EXPECT_EQ(store->GetStringFromFile("file"), "long text");
  EXPECT_EQ(KeyFile("list"), R"({"value":["a","b"]})");
  // A dictionary becomes two parallel arrays in insertion order with enums as numbers: Third is 2
  // and maps to 1, First is 0 and maps to 5.
  EXPECT_EQ(KeyFile("map"), R"({"keys":[2,0],"values":[1,5]})");
  EXPECT_EQ(store->GetObject<Score>("bare", nullptr, false)->points, 3);
  EXPECT_THAT((store->GetDictionary<Place, int>("map")->Keys()), ElementsAre(Place::Third, Place::First));
  // Keys come in the order of their first write, followed by the two entries the store keeps for
  // its own bookkeeping.
  EXPECT_THAT(store->GetSavedKeys(), ElementsAre("int", "bool", "float", "long", "text", "file", "list", "bare", "map",
                                                 "DATACACHE_KEYS_COUNT", "DataCache_Keys"));
}

// The store hands back the very object it was given, so a change to it shows at once, but its text
// was made during `SetObject`: points is 2 in memory and 1 after the relaunch.
TEST_F(LocalStore, ObjectsAreLiveAndTheFileKeepsTheLastWrite) {
  const auto score = std::make_shared<Score>(Score{1});
  EXPECT_EQ(store->SetObject("score", score), R"({"value":{"points":1}})");
  score->points = 2;
  EXPECT_EQ(store->GetObject<Score>("score"), score);
  EXPECT_THROW((void)store->GetObject<int>("score"), std::logic_error);

  Relaunch();
  EXPECT_EQ(store->GetObject<Score>("score")->points, 1);
  // Raw text written under the same key must displace the object already held in memory, or the
  // next read would still give 1.
  store->SetStringInFile("score", R"({"value":{"points":8}})");
  EXPECT_EQ(store->GetObject<Score>("score")->points, 8);
}

TEST_F(LocalStore, AMissingLongKeepsItsFirstDefault) {
  EXPECT_EQ(store->GetLong("missing", 7), 7);
  // The first read stored its default of 7, so the 9 offered here is ignored and the key now
  // exists.
  EXPECT_EQ(store->GetLong("missing", 9), 7);
  EXPECT_TRUE(store->HasDataKey("missing"));
  store->SetString("word", "seven");
  EXPECT_THROW((void)store->GetLong("word"), std::invalid_argument);
}

TEST_F(LocalStore, ADamagedFileIsLoggedOnceReadAsTheDefaultAndLeftAlone) {
  const auto fallback = std::make_shared<Score>();
  // Three kinds of damage: JSON cut off midway, valid JSON that is not an object, and a wrapper
  // whose value is not a Score.
  for (const std::string text : {"{\"value\":{\"poi", "[1]", "{\"value\":5}"}) {
    folder.Write("data/DataCacheLocal/score", text);
    Relaunch();
    EXPECT_EQ(store->GetObject("score", fallback), fallback);
    // No default is passed here, yet the one from the first read comes back, and the failed parse
    // is not logged again.
    EXPECT_EQ(store->GetObject<Score>("score"), fallback);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Failed to parse json string " + text + ", reason : ")));
    // Saving must not write the fallback over the damaged text, which may still be recoverable by
    // hand.
    store->Save();
    EXPECT_EQ(KeyFile("score"), text);
  }
  // Two keys but one value: the whole dictionary is refused instead of being cut to the shorter
  // array.
  folder.Write("data/DataCacheLocal/map", R"({"keys":["a","b"],"values":[1]})");
  EXPECT_FALSE((store->GetDictionary<std::string, int>("map")));
  EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(LocalStore, AFileThatCannotBeReadCostsOnlyItsOwnKeyAndIsLeftAsItIs) {
  const std::filesystem::path file = config.dataDir / "DataCacheLocal" / "score";
  const struct {
    void (*spoil)(const std::filesystem::path&);
    const char* why;
  } cases[] = {
      {[](const std::filesystem::path& path) { std::filesystem::create_directory(path); }, "score: Is a directory"},
      // Which even root cannot read, but anyone may replace or delete.
      {[](const std::filesystem::path& path) { std::filesystem::create_symlink("score", path); },
       "score: Too many levels of symbolic links"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Clears the previous case's obstacle; `create_directory` and `create_symlink` need the name
    // to be free.
    std::filesystem::remove_all(file);
    c.spoil(file);
    Relaunch();
    // Both kinds of read run twice, yet the check below expects a single error for all four.
    for (int read = 0; read < 2; ++read) {
      EXPECT_FALSE(store->GetObject<Score>("score"));
      EXPECT_EQ(store->GetStringFromFile("score", "default"), "default");
    }
    EXPECT_TRUE(store->HasDataKey("score"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr(c.why), HasSubstr("left as it is"))));

    // The unreadable entry blocks its own file only: 5 is served from memory, while the other key
    // and the key list still reach the disk.
    store->SetObject("score", Score{5});
    store->SetObject("other", Score{6});
    store->Save();
    RunSeconds(2);
    EXPECT_EQ(store->GetObject<Score>("score")->points, 5);
    EXPECT_EQ(KeyFile("other"), R"({"value":{"points":6}})");
    EXPECT_THAT(KeyFile("DataCache_Keys").value(), AllOf(HasSubstr("\"score\""), HasSubstr("\"other\"")));
    store->DeleteKey("score");
    store->Save();
    RunSeconds(2);
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
    // `symlink_status` looks at the link itself; `status` would follow the link to itself and
    // fail.
    const std::filesystem::file_type kept = symlink_status(file).type();
    EXPECT_TRUE(kept == std::filesystem::file_type::directory || kept == std::filesystem::file_type::symlink);
  }
}

// A missing value, a null value and a bare null all give back the caller's own fallback pointer.
TEST_F(LocalStore, AFileThatHoldsNoValueReadsAsTheDefault) {
  const auto fallback = std::make_shared<Score>();
  folder.Write("data/DataCacheLocal/empty", "{}");
  folder.Write("data/DataCacheLocal/wrapped", R"({"value":null})");
  folder.Write("data/DataCacheLocal/bare", "null");

  EXPECT_EQ(store->GetObject("empty", fallback), fallback);
  EXPECT_EQ(store->GetObject("wrapped", fallback), fallback);
  EXPECT_EQ(store->GetObject("bare", fallback, false), fallback);
}

TEST_F(LocalStore, TemporaryValuesExpire) {
  store->SetInt("int", 3, {10, TIME_UNIT::Seconds});
  store->SetObject("score", Score{4}, true, TimeSpan::FromSeconds(10));
  store->SetString("day", "x", Duration::Day());
  store->SetInt("plain", 5);
  // A negative lifetime is logged as an overflow, and the value then outlives the ten seconds
  // tested below.
  store->SetInt("forever", 6, -1.0);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Overflow when trying to add -1 to ")));

  platform.Advance(9.9);
  Relaunch();
  EXPECT_EQ(store->GetTemporaryInt("int", -1), 3);
  EXPECT_EQ(store->GetTemporaryObject<Score>("score")->points, 4);
  // A value saved without a lifetime does not count as temporary, so the default comes back
  // although the key exists.
  EXPECT_EQ(store->GetTemporaryInt("plain", -1), -1);

  // 9.9 and 0.2 make 10.1 seconds, just past the lifetime of ten, counted across the relaunch.
  platform.Advance(0.2);
  EXPECT_EQ(store->GetTemporaryInt("int", -1), -1);
  EXPECT_FALSE(store->GetTemporaryObject<Score>("score"));
  EXPECT_EQ(store->GetTemporaryString("day"), "x");
  EXPECT_EQ(store->GetTemporaryInt("forever", -1), 6);
}

TEST_F(LocalStore, WhatAHandlerWritesOnFocusLossIsOnDiskAfterIt) {
  const Owner game;
  // The write happens during the focus change itself, so a store that flushed before this handler
  // ran would miss it. No time is run afterwards that could hide that.
  Runtime::Current().focusChanged.Add(&game, [this](bool) { store->SetObject("late", Score{1}); });
  GoToBackground();
  EXPECT_TRUE(KeyFile("late"));
  EXPECT_THAT(KeyFile("DataCache_Keys").value(), HasSubstr("late"));
}

TEST_F(LocalStore, AResetLosesNeitherPendingWritesNorTheirKeys) {
  store->SetObject("before", Score{1});
  store->ResetService();
  // Written after the reset but before the new start has finished, when a reloaded key list could
  // overwrite the entry.
  store->SetObject("between", Score{2});
  Await(store->AsyncInit());

  EXPECT_EQ(store->GetObject<Score>("before")->points, 1);
  EXPECT_EQ(store->GetObject<Score>("between")->points, 2);
  EXPECT_THAT(store->GetSavedKeys(), testing::IsSupersetOf({"before", "between"}));
}

TEST_F(LocalStore, EachWayOfClearingRemovesItsKeysForGood) {
  const struct {
    std::function<void()> clear;
    bool keepsUnregistered;
  } cases[] = {{[this] { store->DeleteDataCache(); }, true},
               {DataCacheLocal::ClearAllTarnicData, true},
               {DataCacheLocal::ClearAllLocalData, false}};
  for (const auto& c : cases) {
    // The static setter does not enter the key in the store's list, so clearing by that list
    // leaves it; `ClearAllLocalData` removes it as well.
    DataCacheLocal::SetStringStatic("unregistered", "x");
    store->SetInt("int", 1);
    store->SetObject("score", Score{1});
    store->Save();
    store->SetObject("score", Score{2});  // still pending when the data is cleared
    c.clear();
    Relaunch();

    EXPECT_FALSE(store->HasDataKey("int"));
    EXPECT_FALSE(store->HasDataKey("score"));
    EXPECT_EQ(store->HasDataKey("unregistered"), c.keepsUnregistered);
  }
}

TEST_F(LocalStore, OlderPreferenceTextsAreCopiedIntoFilesOnce) {
  constexpr const char* kFlag = "PrefsToFileStoragePatch2";
  Preferences::Instance().DeleteKey(kFlag);
  // One key for each outcome: `old` is copied, `number` is not a text and gets no file, `newer`
  // keeps the file it already has, and `absent` has no preference behind it.
  Preferences::Instance().SetString("DataCache_Keys", R"({"value":["old","number","newer","absent"]})");
  Preferences::Instance().SetString("old", R"({"value":{"points":5}})");
  Preferences::Instance().SetInt("number", 1);
  Preferences::Instance().SetString("newer", "stale");
  store->SetStringInFile("newer", "fresh");

  Relaunch();
  EXPECT_EQ(KeyFile("old"), store->GetString("old"));
  EXPECT_EQ(KeyFile("newer"), "fresh");
  EXPECT_FALSE(KeyFile("number"));
  // The flag still reads 0 after the launch that copied, and 1 only after the next.
  EXPECT_EQ(store->GetInt(kFlag), 0);
  Relaunch();
  EXPECT_EQ(store->GetInt(kFlag), 1);
}

TEST_F(LocalStore, TokensAreReadWithoutTheServiceAndKeptFromOtherUsers) {
  namespace fs = std::filesystem;
  EXPECT_FALSE(PlayerSession::GetToken());
  EXPECT_FALSE(TarnicAdminSession::GetToken());
  // One token lives in a preference and the other in a file, so both routes are covered.
  store->SetString("TarnicAuthToken", "player");
  DataCacheLocal::SetStringInFileStatic("TarnicAdmin.MemberToken", "member");
  Restart();

  EXPECT_EQ(PlayerSession::GetToken(), "player");
  EXPECT_EQ(TarnicAdminSession::GetToken(), "member");
  for (const char* path : {".", "preferences.db", "DataCacheLocal", "DataCacheLocal/TarnicAdmin.MemberToken"}) {
    // Masks out the owner's bits and expects nothing else: 0600 passes, while 0640 would leave
    // 0040 and fail.
    EXPECT_EQ(fs::status(config.dataDir / path).permissions() & ~fs::perms::owner_all, fs::perms::none) << path;
  }
}

}  // namespace
}  // namespace Tarnic::DataCacheLocalNS
