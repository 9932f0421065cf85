#include "engine/io/preferences.h"

#include <thread>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/io/data_folder.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class PreferencesThreads : public Testing::EngineTest {
 protected:
  static Preferences& Prefs() { return Preferences::Instance(); }
  [[nodiscard]] fs::path File() const { return config.dataDir / "preferences.db"; }
  [[nodiscard]] PreferenceEntries OnDisk() const { return PreferenceDatabase(File()).ReadAll(); }

  void ExecuteOnDisk(const char* sql) const {
    sqlite3* connection = nullptr;
    sqlite3_open(File().c_str(), &connection);
    EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(connection);
  }
};

TEST_F(PreferencesThreads, TypedEntriesSurviveARestart) {
  const std::string awkward("'); DROP TABLE preferences;--\0é", 32);
  Prefs().SetInt("int", -3);
  Prefs().SetFloat("float", 2);
  Prefs().SetString("digits", "12");
  Prefs().SetString(awkward, awkward);
  Prefs().SetInt("deleted", 1);
  Prefs().Flush();
  Prefs().DeleteKey("deleted");
  Restart();

  EXPECT_EQ(Prefs().GetInt("int"), -3);
  EXPECT_EQ(Prefs().GetFloat("float"), 2);
  EXPECT_EQ(Prefs().GetString(awkward), awkward);
  EXPECT_FALSE(Prefs().HasKey("deleted"));
  EXPECT_EQ(Prefs().GetInt("float", 9), 9);
  EXPECT_EQ(Prefs().GetInt("digits", 9), 9);
  EXPECT_EQ(Prefs().GetString("int", "other type"), "other type");
}

TEST_F(PreferencesThreads, ChangesReachTheDiskWithinASecondOrAtOnceOnSaveAndPause) {
  Prefs().SetInt("timed", 1);
  RunFrames(2);
  EXPECT_FALSE(OnDisk().contains("timed"));
  RunSeconds(0.9);
  EXPECT_TRUE(OnDisk().contains("timed"));

  Prefs().SetInt("saved", 1);
  Prefs().Save();
  Prefs().SetInt("later", 1);
  RunFrames();
  EXPECT_TRUE(OnDisk().contains("saved"));
  EXPECT_FALSE(OnDisk().contains("later"));

  GoToBackground();
  EXPECT_TRUE(OnDisk().contains("later"));
}

TEST_F(PreferencesThreads, AFailedWriteChangesNothingAndIsTriedAgain) {
  Prefs().SetInt("a", 1);
  Prefs().SetInt("b", 1);
  ExecuteOnDisk(
      "CREATE TRIGGER full BEFORE INSERT ON preferences WHEN new.key = 'b' BEGIN SELECT RAISE(FAIL, ''); END");
  RunSeconds(3);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("preferences.db")));
  EXPECT_TRUE(OnDisk().empty());

  Prefs().SetInt("a", 2);
  ExecuteOnDisk("DROP TRIGGER full");
  RunSeconds(1);
  EXPECT_EQ(OnDisk(), (PreferenceEntries{{"a", 2}, {"b", 1}}));
}

TEST_F(PreferencesThreads, TheSpareStandsInForADatabaseThatIsCutShortAnywhereOrGone) {
  const std::string essay(10'000, 'e');  // runs on into pages of its own, which nothing else vouches for
  Prefs().SetString("essay", essay);
  Quit();
  const std::size_t size = fs::file_size(File());

  for (const std::size_t length : {size - 1, size - 3000, size - 4096, 100UL, 1UL, 0UL}) {
    fs::resize_file(File(), length);
    Start();
    EXPECT_TRUE(Prefs().GetString("essay") == essay) << length;
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("restored"))) << length;
    Quit();
  }
  fs::remove(File());
  Start();
  EXPECT_TRUE(Prefs().HasKey("essay"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("restored")));
}

TEST_F(PreferencesThreads, TheSpareHoldsTheLatestSaveAndNothingThatWasDeleted) {
  Prefs().SetInt("deleted", 1);
  Prefs().Flush();
  Prefs().DeleteAll();
  Prefs().SetInt("latest", 1);
  Quit();
  EXPECT_EQ(PreferenceDatabase(config.dataDir / "preferences.db.spare").ReadAll(), (PreferenceEntries{{"latest", 1}}));
}

TEST_F(PreferencesThreads, WithoutASoundSpareWhatIsDamagedIsKeptAsideAndTheStoreStartsEmpty) {
  const auto noise = [](char filler) { return std::string(200, filler); };
  folder.Write("data/preferences.db", noise('a'));
  Prefs().SetInt("lost", 1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("preferences.db.damaged")));

  Quit();
  folder.Write("data/preferences.db", noise('b'));
  folder.Write("data/preferences.db.spare", noise('c'));
  Start();
  Prefs().SetInt("fresh", 1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("start empty")));
  EXPECT_EQ(Files::Read(config.dataDir / "preferences.db.damaged"), noise('a'));
  EXPECT_EQ(Files::Read(config.dataDir / "preferences.db.damaged-2"), noise('b'));
  EXPECT_EQ(Files::Read(config.dataDir / "preferences.db.damaged-3"), noise('c'));

  Restart();
  EXPECT_THAT(Prefs().Keys(), ElementsAre("fresh"));
}

TEST_F(PreferencesThreads, WhileTheDatabaseCannotBeReadTheSpareKeepsThePlayAndItIsLeftAlone) {
  Prefs().SetInt("kept", 1);
  Quit();
  fs::remove(File());
  fs::create_directory(File());

  for (int start = 1; start <= 2; ++start) {
    Start();
    EXPECT_EQ(Prefs().GetInt("kept"), 1);
    EXPECT_EQ(Prefs().GetInt("played"), start - 1);
    Prefs().SetInt("played", start);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(AllOf(HasSubstr("preferences.db: Is a directory"), HasSubstr("left as it is"))));
    Quit();
  }
  EXPECT_TRUE(fs::is_empty(File()));
}

TEST_F(PreferencesThreads, WhatWasPlayedWhileTheDatabaseCouldNotBeReadOutlastsItsMending) {
  const fs::path asItWas = config.dataDir / "as it was";
  for (const bool hasSpare : {true, false}) {
    Prefs().SetInt("kept", 1);
    Quit();
    if (!hasSpare) fs::remove(config.dataDir / "preferences.db.spare");
    fs::rename(File(), asItWas);
    fs::create_directory(File());
    for (int start = 1; start <= 2; ++start) {  // the second start finds the spare that the first one made
      Start();
      Prefs().SetInt("played", start);
      Quit();
    }
    (void)log.TakeErrors();
    fs::remove(File());
    fs::rename(asItWas, File());

    Start();
    EXPECT_EQ(Prefs().GetInt("kept"), 1) << hasSpare;
    EXPECT_EQ(Prefs().GetInt("played"), hasSpare ? 2 : 0) << hasSpare;  // a spare begun empty knows too little
    if (!hasSpare) {
      const PreferenceEntries apart =
          PreferenceDatabase(config.dataDir / "preferences.db.spare.played-apart").ReadAll();
      EXPECT_EQ(apart, (PreferenceEntries{{"played", 2}})) << "which is kept";
    }
    Quit();
    ExecuteOnDisk("UPDATE preferences SET value = 7 WHERE key = 'kept'");
    Start();
    EXPECT_EQ(Prefs().GetInt("kept"), 7) << "the spare has stopped standing in";
    Prefs().DeleteAll();
  }
}

/// The database is given up for lost while a park is played apart in the spare. That park is then all there is, and is
/// no longer set apart from the database that it has become.
TEST_F(PreferencesThreads, AParkPlayedApartThatIsRestoredStaysTheDatabase) {
  Prefs().SetInt("kept", 1);
  Quit();
  fs::remove(config.dataDir / "preferences.db.spare");
  fs::remove(File());
  fs::create_directory(File());
  Start();
  Prefs().SetInt("played", 1);
  Quit();
  fs::remove(File());
  (void)log.TakeErrors();

  Start();
  EXPECT_EQ(Prefs().GetInt("played"), 1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("restored")));
  Quit();
  for (int start = 1; start <= 2; ++start) {
    Start();
    EXPECT_EQ(Prefs().GetInt("played"), 1) << start;
    Prefs().SetInt("later", start);
    Quit();
  }
  EXPECT_THAT(log.Messages(LogType::Warning), testing::IsEmpty());
  EXPECT_FALSE(fs::exists(config.dataDir / "preferences.db.spare.played-apart"));
}

/// With room for a change to the database but none for a new spare, the spare is behind it when it stands in.
TEST_F(PreferencesThreads, ASpareThatWasBehindTheDatabaseDoesNotTakeItsPlace) {
  const fs::path asItWas = config.dataDir / "as it was";
  Prefs().SetInt("kept", 1);
  Quit();
  ExecuteOnDisk("UPDATE preferences SET value = 2 WHERE key = 'kept'");
  fs::rename(File(), asItWas);
  fs::create_directory(File());
  Start();
  EXPECT_EQ(Prefs().GetInt("kept"), 1);
  Prefs().SetInt("played", 1);
  Quit();
  fs::remove(File());
  fs::rename(asItWas, File());
  (void)log.TakeErrors();

  Start();
  EXPECT_EQ(Prefs().GetInt("kept"), 2);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("saved to after")));
  Quit();
  EXPECT_EQ(PreferenceDatabase(config.dataDir / "preferences.db.spare.played-meanwhile").ReadAll(),
            (PreferenceEntries{{"kept", 1}, {"played", 1}}))
      << "which is kept";
}

TEST_F(PreferencesThreads, ASpareThatHoldsWhatWasPlayedMeanwhileIsKeptAsideWhenItIsDamaged) {
  const fs::path asItWas = config.dataDir / "as it was";
  const fs::path spare = config.dataDir / "preferences.db.spare";
  Prefs().SetInt("kept", 1);
  Quit();
  fs::rename(File(), asItWas);
  fs::create_directory(File());
  Start();
  Prefs().SetString("played", std::string(10'000, 'p'));
  Quit();
  fs::remove(File());
  fs::rename(asItWas, File());
  fs::resize_file(spare, fs::file_size(spare) - 1);
  const std::optional<std::string> damaged = Files::Read(spare);
  (void)log.TakeErrors();

  Start();
  EXPECT_EQ(Prefs().GetInt("kept"), 1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(fmt::format("kept as {}.damaged", spare.string()))));
  Prefs().SetInt("later", 1);
  Quit();
  EXPECT_EQ(Files::Read(config.dataDir / "preferences.db.spare.damaged"), damaged);
}

TEST_F(PreferencesThreads, TakesWritesFromAnotherThreadWhileSaving) {
  Preferences& preferences = Prefs();
  std::thread writer([&] {
    for (int i = 1; i <= 2000; ++i) preferences.SetInt("count", i);
  });
  for (int i = 0; i < 20; ++i) preferences.Save();
  writer.join();
  Restart();
  EXPECT_EQ(Prefs().GetInt("count"), 2000);
}

TEST(DataFolder, IsOwnerOnlyLockedAndKeepsItsDeviceId) {
  const Testing::TempDir root;
  root.Write("game/staging/left-by-a-crash", "x");
  std::string id;
  {
    const DataFolder folder(root.Path() / "game");
    id = folder.DeviceId();
    EXPECT_EQ(fs::status(folder.Path()).permissions(), fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(folder.StagingPath()));
    EXPECT_THAT([&] { DataFolder second(folder.Path()); }, ::testing::ThrowsMessage<IoError>(HasSubstr("in use")));
  }
  EXPECT_EQ(DataFolder(root.Path() / "game").DeviceId(), id);
  EXPECT_NE(DataFolder(root.Path() / "other" / "game").DeviceId(), id);
  EXPECT_THROW(DataFolder(root.Path() / "game" / "lock" / "under-a-file"), IoError);
}

}  // namespace
}  // namespace Engine
