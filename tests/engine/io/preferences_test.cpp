#include "engine/io/preferences.h"

#include <map>
#include <thread>

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "engine/io/data_folder.h"
#include "support/engine/disk_faults.h"
#include "support/engine/engine_test.h"
#include "support/engine/sql.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class PreferencesThreads : public Testing::EngineTest {
 protected:
  static Preferences& Prefs() { return Preferences::Instance(); }
  [[nodiscard]] fs::path File() const { return config.dataDir / "preferences.db"; }
  [[nodiscard]] fs::path Spare() const { return config.dataDir / "preferences.db.spare"; }
  /// A copy that a start set aside, named for why.
  [[nodiscard]] fs::path Aside(std::string_view name) const {
    return config.dataDir / ("preferences.db." + std::string(name));
  }
  [[nodiscard]] PreferenceEntries OnDisk() const { return PreferenceDatabase(File()).ReadAll(); }

  void ExecuteOnDisk(const char* sql, const fs::path& file = {}) const {
    Testing::ExecuteSql(file.empty() ? File() : file, sql);
  }

  /// Puts a folder, which cannot be read, in the database's place, and keeps the file and its journal beside it.
  void HideDatabase() const {
    for (const char* suffix : {"", "-journal"}) {
      if (fs::exists(File().string() + suffix)) fs::rename(File().string() + suffix, Hidden().string() + suffix);
    }
    fs::create_directory(File());
  }
  void BringBackDatabase() const {
    fs::remove(File());
    for (const char* suffix : {"", "-journal"}) {
      if (fs::exists(Hidden().string() + suffix)) fs::rename(Hidden().string() + suffix, File().string() + suffix);
    }
  }

  /// A start in which the key takes each value up to `saves`, each in a save of its own.
  void PlaySaves(const char* key, int saves) {
    Start();
    for (int value = 1; value <= saves; ++value) {
      Prefs().SetInt(key, value);
      Prefs().Flush();
    }
    Quit();
  }

 private:
  [[nodiscard]] fs::path Hidden() const { return folder.Path() / "hidden"; }
};

/// Each file of the folder, by name, and what it holds: a folder holds nothing.
std::map<fs::path, std::string> Contents(const fs::path& folder) {
  std::map<fs::path, std::string> contents;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    contents[relative(entry.path(), folder)] = entry.is_regular_file() ? Files::Read(entry.path()).value_or("") : "/";
  }
  return contents;
}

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
  EXPECT_EQ(PreferenceDatabase(File()).History().saves, 0) << "nor is it counted as a save";

  Prefs().SetInt("a", 2);
  ExecuteOnDisk("DROP TRIGGER full");
  RunSeconds(1);
  EXPECT_EQ(OnDisk(), (PreferenceEntries{{"a", 2}, {"b", 1}}));
  EXPECT_EQ(PreferenceDatabase(File()).History().saves, 1);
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

/// Each copy that cannot be used is kept under a name of its own, and a line names it and says why.
TEST_F(PreferencesThreads, WhatCannotBeUsedIsKeptAsideUnderItsOwnNameWithALineForEach) {
  const auto noise = [](char filler) { return std::string(200, filler); };
  const auto keptAs = [&](std::string_view name) { return HasSubstr("kept as " + Aside(name).string() + "."); };
  folder.Write("data/preferences.db", noise('a'));
  Prefs().SetInt("lost", 1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(keptAs("damaged"), HasSubstr("start empty"))));

  Quit();
  folder.Write("data/preferences.db", noise('b'));
  folder.Write("data/preferences.db.spare", noise('c'));
  Start();
  Prefs().SetInt("fresh", 1);
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(AllOf(HasSubstr(File().string() + ":"), keptAs("damaged-2"), HasSubstr("start empty")),
                          AllOf(HasSubstr(Spare().string() + ":"), keptAs("spare.damaged"))));
  EXPECT_EQ(Files::Read(Aside("damaged")), noise('a'));
  EXPECT_EQ(Files::Read(Aside("damaged-2")), noise('b'));
  EXPECT_EQ(Files::Read(Aside("spare.damaged")), noise('c'));

  Restart();
  EXPECT_THAT(Prefs().Keys(), ElementsAre("fresh"));
  Quit();
  Files::WriteAtomically(File(), "");
  fs::remove(Spare());
  Start();
  EXPECT_TRUE(Prefs().Keys().empty());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("missing or empty"), HasSubstr("start empty"))));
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
    EXPECT_EQ(Prefs().GetInt("played"), hasSpare ? 2 : 0) << hasSpare;  // a park begun apart with fewer saves
    if (!hasSpare) {
      EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("kept as " + Aside("spare.played-apart").string())));
      EXPECT_EQ(PreferenceDatabase(Aside("spare.played-apart")).ReadAll(), (PreferenceEntries{{"played", 2}}));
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

/// With room for a change to the database but none for a new spare, the spare is behind it when it stands in. Each then
/// holds a save that the other lacks: the one with more saves goes on, and the other is kept aside.
TEST_F(PreferencesThreads, ACopyThatHoldsSavesThatTheOneOpenedLacksIsKeptAside) {
  for (const int savesInSpare : {1, 2}) {
    SCOPED_TRACE(savesInSpare);
    Quit();
    config.dataDir = folder.Path() / fmt::format("data-{}", savesInSpare);
    fs::create_directory(config.dataDir);
    PlaySaves("kept", 1);
    const std::string behind = Files::Read(Spare()).value();
    PlaySaves("kept", 2);
    Files::WriteAtomically(Spare(), behind);
    HideDatabase();
    PlaySaves("played", savesInSpare);
    BringBackDatabase();
    (void)log.TakeErrors();

    Start();
    const bool spareGoesOn = savesInSpare > 1;
    EXPECT_EQ(Prefs().GetInt("kept"), spareGoesOn ? 1 : 2);
    EXPECT_EQ(Prefs().GetInt("played"), spareGoesOn ? savesInSpare : 0);
    const fs::path aside = Aside(spareGoesOn ? "played-apart" : "spare.played-apart");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("kept as " + aside.string() + ".")));
    Quit();
    const PreferenceEntries setAside =
        spareGoesOn ? PreferenceEntries{{"kept", 2}} : PreferenceEntries{{"kept", 1}, {"played", 1}};
    EXPECT_EQ(PreferenceDatabase(aside).ReadAll(), setAside) << "which is kept";
  }
}

/// A save cut off in its commit has raised the count of writes in the database's header, but opening it undoes the
/// save.
TEST_F(PreferencesThreads, ASaveOfTheDatabaseCutOffInItsCommitCostsNothingThatTheSpareHeld) {
  Prefs().SetInt("kept", 1);
  Quit();
  Testing::CutOffInItsCommit(File(), "UPDATE preferences SET value = 2 WHERE key = 'kept'");
  HideDatabase();
  PlaySaves("played", 1);
  BringBackDatabase();
  (void)log.TakeErrors();

  Start();
  EXPECT_EQ(Prefs().GetInt("kept"), 1);
  EXPECT_EQ(Prefs().GetInt("played"), 1);
  Quit();
  EXPECT_EQ(OnDisk(), (PreferenceEntries{{"kept", 1}, {"played", 1}})) << "which the database has taken over";
}

TEST_F(PreferencesThreads, ADamagedDatabaseGivesWayToTheSpareThatStoodInForIt) {
  Prefs().SetInt("kept", 1);
  Quit();
  HideDatabase();
  PlaySaves("played", 2);
  BringBackDatabase();
  ExecuteOnDisk("UPDATE preferences SET value = 2 WHERE key = 'kept'");  // which its header counts
  fs::resize_file(File(), fs::file_size(File()) - 1);
  (void)log.TakeErrors();

  Start();
  EXPECT_EQ(Prefs().GetInt("kept"), 1);
  EXPECT_EQ(Prefs().GetInt("played"), 2);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("kept as " + Aside("damaged").string()),
                                                  HasSubstr("restored from " + Spare().string()))));
}

/// A spare that cannot be read is looked at again at each start, and takes over once it can be read where it holds
/// more saves. What it replaces is kept.
TEST_F(PreferencesThreads, ASpareThatCouldNotBeReadTakesOverOnceItCanWhereItHoldsMore) {
  Prefs().SetInt("kept", 1);
  Quit();
  HideDatabase();
  PlaySaves("played", 3);
  BringBackDatabase();
  fs::permissions(Spare(), fs::perms::none);
  {
    const Testing::HeldToFileModes held;
    for (int start = 1; start <= 2; ++start) PlaySaves("meanwhile", 1);
  }
  EXPECT_THAT(log.TakeErrors(), Contains(AllOf(HasSubstr(Spare().string() + ": Permission denied"),
                                               HasSubstr("kept as " + Aside("spare.unreadable").string()))));
  fs::permissions(Aside("spare.unreadable"), fs::perms::owner_read | fs::perms::owner_write);

  Start();
  EXPECT_EQ(Prefs().GetInt("played"), 3);
  EXPECT_EQ(Prefs().GetInt("meanwhile"), 0);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("kept as " + Aside("played-apart").string() + ".")));
  Quit();
  EXPECT_EQ(PreferenceDatabase(Aside("played-apart")).ReadAll(), (PreferenceEntries{{"kept", 1}, {"meanwhile", 1}}));
  EXPECT_EQ(PreferenceDatabase(Spare()).ReadAll(), OnDisk());
  EXPECT_FALSE(exists(Aside("spare.unreadable"))) << "which is now the database";
  Start();
  EXPECT_EQ(Prefs().GetInt("played"), 3);
}

/// Where the spare cannot be read and the database holds nothing that can be used, the spare may hold all that is
/// saved. The start stops before it changes anything.
TEST_F(PreferencesThreads, AStartThatCannotGoOnWithoutTheSpareChangesNothing) {
  Prefs().SetInt("kept", 1);
  Quit();
  const std::string database = Files::Read(File()).value();
  const struct {
    const char* name;
    void (*spoil)(const fs::path&);
  } cases[] = {
      {"damaged", [](const fs::path& file) { Files::WriteAtomically(file, std::string(fs::file_size(file), 'n')); }},
      {"emptied", [](const fs::path& file) { Files::WriteAtomically(file, ""); }},
      {"missing", [](const fs::path& file) { fs::remove(file); }},
      {"unreadable", [](const fs::path& file) { fs::permissions(file, fs::perms::none); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(File());
    Files::WriteAtomically(File(), database);
    c.spoil(File());
    fs::permissions(Spare(), fs::perms::none);
    const auto before = Contents(config.dataDir);
    {
      const Testing::HeldToFileModes held;
      Start();
      EXPECT_THAT([] { (void)Prefs(); }, ThrowsMessage<IoError>(AllOf(HasSubstr(Spare().string() + ": Permission"),
                                                                      HasSubstr("may hold all that is saved"))));
      Quit();
    }
    EXPECT_EQ(Contents(config.dataDir), before);
    fs::permissions(Spare(), fs::perms::owner_read | fs::perms::owner_write);
  }
  EXPECT_THAT(log.Messages(LogType::Error), testing::IsEmpty());
}

/// A pipe, or a device that a link leads to, would never be read to its end. Neither holds anything, and the start goes
/// on without waiting for it.
TEST_F(PreferencesThreads, WhatIsNeitherFileNorFolderIsNotWaitedOnAndHoldsNothing) {
  const auto pipeAt = [](const fs::path& file) {
    fs::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  };
  Prefs().SetInt("kept", 1);
  Quit();
  pipeAt(Spare());
  pipeAt(Aside("piped"));
  fs::create_symlink("/dev/zero", Aside("zeros"));

  Start();
  EXPECT_EQ(Prefs().GetInt("kept"), 1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr(Spare().string() + ": not a file"),
                                                  HasSubstr("kept as " + Aside("spare.unreadable").string()))));
  Quit();
  fs::remove(File());
  fs::remove(Spare());
  pipeAt(Spare());
  Start();
  EXPECT_TRUE(Prefs().Keys().empty()) << "which no pipe holds back";
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("kept as " + Aside("spare.unreadable-2").string())));
}

/// Copies set aside by many starts are each looked at once the database and its spare are gone, and none is held open:
/// the one with the most saves takes over even where there are more of them than files that the game may have open.
TEST_F(PreferencesThreads, OfManyCopiesSetAsideTheOneWithTheMostSavesTakesOverAMissingDatabase) {
  Prefs().SetInt("kept", 1);
  Quit();
  constexpr int kCopies = 40;
  const fs::path most = Aside(fmt::format("played-apart-{:02}", kCopies - 1));
  for (int copy = 0; copy < kCopies; ++copy) fs::copy_file(File(), Aside(fmt::format("played-apart-{:02}", copy)));
  ExecuteOnDisk("UPDATE saves SET count = count + 1; INSERT INTO preferences VALUES('played', 1)", most);
  fs::remove(File());
  fs::remove(Spare());

  rlimit kept{};
  getrlimit(RLIMIT_NOFILE, &kept);
  const auto open = std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
  rlimit few = kept;
  few.rlim_cur = open + kCopies / 2;
  setrlimit(RLIMIT_NOFILE, &few);
  Start();
  const int played = Prefs().GetInt("played");
  setrlimit(RLIMIT_NOFILE, &kept);
  EXPECT_EQ(played, 1);
  EXPECT_EQ(Prefs().GetInt("kept"), 1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("missing"), HasSubstr("restored from " + most.string()))));
  Quit();
  EXPECT_FALSE(exists(most)) << "which is now the database";
  EXPECT_EQ(PreferenceDatabase(Spare()).ReadAll(), OnDisk());
}

/// A file of the last version kept no history of its saves, and is taken to be on a line of its own at the count of
/// writes that its header keeps. A copy further along that line is kept aside, and the database goes on; one that the
/// first save of this version left behind, as a crash before its spare is renamed does, holds nothing more.
TEST_F(PreferencesThreads, FilesOfTheLastVersionOpenAndTheDatabaseGoesOn) {
  for (const bool wasPlayedInSpare : {false, true}) {
    SCOPED_TRACE(wasPlayedInSpare);
    Quit();
    config.dataDir = folder.Path() / fmt::format("data-{}", wasPlayedInSpare);
    fs::create_directory(config.dataDir);
    ExecuteOnDisk("CREATE TABLE preferences(key TEXT PRIMARY KEY, value); INSERT INTO preferences VALUES('kept', 1)");
    fs::copy_file(File(), Spare());
    if (wasPlayedInSpare) {
      ExecuteOnDisk("INSERT INTO preferences VALUES('played', 1); UPDATE preferences SET value = 2", Spare());
    }
    const std::string spareOfTheLastVersion = Files::Read(Spare()).value();

    Start();
    EXPECT_EQ(Prefs().GetInt("kept"), 1);
    EXPECT_EQ(Prefs().GetInt("played"), 0);
    EXPECT_THAT(log.TakeErrors(), wasPlayedInSpare ? ElementsAre(HasSubstr("kept as " + Aside("spare.newer").string()))
                                                   : testing::Matcher<std::vector<std::string>>(testing::IsEmpty()));
    Prefs().SetInt("later", 1);
    Quit();
    if (!wasPlayedInSpare) Files::WriteAtomically(Spare(), spareOfTheLastVersion);
    Start();
    EXPECT_EQ(Prefs().GetInt("later"), 1);
    EXPECT_FALSE(exists(Aside("spare.played-apart")));
  }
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

/// Putting back an older copy of the database is how a player goes back to a backup: it goes on, and the spare that it
/// is behind is kept, named once with the way back to it. The two have gone their own ways since.
TEST_F(PreferencesThreads, ADatabaseThatThePlayerPutsBackGoesOnAndWhatItWasBehindIsKept) {
  Quit();
  PlaySaves("level", 2);
  const std::string backup = Files::Read(File()).value();
  PlaySaves("level", 5);
  Files::WriteAtomically(File(), backup);

  Start();
  EXPECT_EQ(Prefs().GetInt("level"), 2);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("kept as " + Aside("spare.newer").string() + "."),
                                                  HasSubstr("put it in the place of " + File().string()))));
  Quit();
  const std::string newer = Files::Read(Aside("spare.newer")).value();
  EXPECT_EQ(PreferenceDatabase(Aside("spare.newer")).ReadAll(), (PreferenceEntries{{"level", 5}}));
  PlaySaves("level", 9);  // further along than the copy set aside, which holds what it held
  PlaySaves("level", 10);
  EXPECT_EQ(Files::Read(Aside("spare.newer")), newer);

  fs::copy_file(Aside("spare.newer"), File(), fs::copy_options::overwrite_existing);
  Start();
  EXPECT_EQ(Prefs().GetInt("level"), 5) << "as the line says";
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("kept as " + Aside("spare.played-apart").string() + ".")));
  Quit();
  EXPECT_EQ(PreferenceDatabase(Aside("spare.played-apart")).ReadAll(), (PreferenceEntries{{"level", 10}}));
}

/// While the database cannot be read and there is no spare, a new park begins; however long it is played, it shares
/// no save with the database, which goes on once it can be read.
TEST_F(PreferencesThreads, AParkBegunApartNeverTakesTheDatabasesPlace) {
  Prefs().SetInt("kept", 1);
  Quit();
  fs::remove(Spare());
  HideDatabase();
  PlaySaves("played", 6);
  BringBackDatabase();
  (void)log.TakeErrors();

  Start();
  EXPECT_EQ(Prefs().GetInt("kept"), 1);
  EXPECT_EQ(Prefs().GetInt("played"), 0);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("a park of its own"),
                                                  HasSubstr("kept as " + Aside("spare.played-apart").string()))));
  Quit();
  EXPECT_EQ(PreferenceDatabase(Aside("spare.played-apart")).ReadAll(), (PreferenceEntries{{"played", 6}}));
}

/// A count of saves tells only how far a copy came along its own lines: a copy that a start has decided on, whatever it
/// counts, does not take a sound database's place, and a file under a name that the game does not give is the player's.
TEST_F(PreferencesThreads, OnlyACopyThatCarriedTheDatabaseOnTakesItsPlace) {
  Prefs().SetInt("kept", 1);
  Quit();
  const fs::path players = config.dataDir / "preferences.db.bak";
  fs::copy_file(File(), players);
  ExecuteOnDisk("UPDATE saves SET count = count + 1000; INSERT INTO preferences VALUES('theirs', 1)", players);
  fs::copy_file(players, Aside("played-apart-7"));
  ExecuteOnDisk(
      "CREATE TABLE preferences(key TEXT PRIMARY KEY, value); CREATE TABLE saves(line TEXT PRIMARY KEY, count);"
      "INSERT INTO saves VALUES('stood-in x', 9000000000000000000)",
      Aside("spare.played-apart"));
  const auto before = Contents(config.dataDir);

  Start();
  EXPECT_EQ(Prefs().Keys(), std::vector<std::string>{"kept"});
  Quit();
  EXPECT_EQ(Contents(config.dataDir), before);

  fs::remove(File());
  fs::remove(Spare());
  Start();
  EXPECT_EQ(Prefs().GetInt("theirs"), 1) << "from the copy set aside, where the database is gone";
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("restored from " + Aside("played-apart-7").string())));
  Quit();
  EXPECT_EQ(Files::Read(players), before.at("preferences.db.bak"));
}

/// What changed in the database while the spare stood in for it is not in the spare's history, and is kept.
TEST_F(PreferencesThreads, WhatTheDatabaseHeldIsKeptWhenTheSpareThatStoodInTakesOver) {
  Prefs().SetInt("kept", 1);
  Quit();
  HideDatabase();
  PlaySaves("played", 2);
  BringBackDatabase();
  ExecuteOnDisk("UPDATE preferences SET value = 7 WHERE key = 'kept'");
  (void)log.TakeErrors();

  Start();
  EXPECT_EQ(Prefs().GetInt("played"), 2);
  EXPECT_THAT(log.Messages(LogType::Warning), Contains(HasSubstr("kept as " + Aside("replaced").string() + ".")));
  Quit();
  EXPECT_EQ(PreferenceDatabase(Aside("replaced")).ReadAll(), (PreferenceEntries{{"kept", 7}}));
}

/// A player who keeps the save elsewhere links the database there, and the link stays whatever takes its place.
TEST_F(PreferencesThreads, ADatabaseThatIsALinkKeepsItAndIsWrittenWhereItLeads) {
  const fs::path elsewhere = folder.Path() / "elsewhere";
  const fs::path target = elsewhere / "park.db";
  fs::create_directory(elsewhere);
  Prefs().SetInt("kept", 1);
  Quit();
  fs::rename(File(), target);
  fs::create_symlink(target, File());
  PlaySaves("played", 2);
  EXPECT_EQ(PreferenceDatabase(target).ReadAll(), (PreferenceEntries{{"kept", 1}, {"played", 2}}));

  const struct {
    const char* what;
    void (*spoil)(const fs::path&);
    const char* line;
  } cases[] = {
      {"gone", [](const fs::path& file) { fs::remove(file); }, "missing"},
      {"damaged", [](const fs::path& file) { Files::WriteAtomically(file, std::string(8192, 'n')); }, "kept as"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.spoil(target);
    Start();
    EXPECT_EQ(Prefs().GetInt("played"), 2);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr(c.line), HasSubstr("restored"))));
    Quit();
    EXPECT_TRUE(fs::is_symlink(File()));
    EXPECT_EQ(PreferenceDatabase(target).ReadAll(), (PreferenceEntries{{"kept", 1}, {"played", 2}}));
  }
  EXPECT_EQ(Files::Read(Aside("damaged")), std::string(8192, 'n'));
}

/// Where only the spare cannot be written, the save is in the database, and only the spare is tried again.
TEST_F(PreferencesThreads, ASpareThatCannotBeWrittenIsTriedAgainAloneAndEachSaveCountsOnce) {
  Prefs().SetInt("a", 1);
  Prefs().Flush();
  const std::int64_t saves = PreferenceDatabase(File()).History().saves;
  fs::remove(Spare());
  fs::create_directory(Spare());

  Prefs().SetInt("a", 2);
  RunSeconds(10);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(Spare().string())));
  EXPECT_EQ(PreferenceDatabase(File()).History().saves, saves + 1);
  EXPECT_EQ(OnDisk(), (PreferenceEntries{{"a", 2}}));
  fs::remove(Spare());
  RunSeconds(1);
  EXPECT_EQ(PreferenceDatabase(Spare()).ReadAll(), OnDisk());
  EXPECT_EQ(PreferenceDatabase(File()).History().saves, saves + 1);
}

/// Where a damaged database could only be replaced by a new one, which there is no room for, the start stops before
/// it moves anything.
TEST_F(PreferencesThreads, AStartWithNoRoomForTheNewDatabaseThatItNeedsChangesNothing) {
  Prefs().SetInt("kept", 1);
  Quit();
  fs::remove(Spare());
  Files::WriteAtomically(File(), std::string(8192, 'n'));
  const auto before = Contents(config.dataDir);
  {
    const Testing::FullDisk full(4096);
    Start();
    EXPECT_THAT([] { (void)Prefs(); }, ThrowsMessage<IoError>(HasSubstr(File().string())));
    Quit();
  }
  EXPECT_EQ(Contents(config.dataDir), before);
}

/// A journal is moved with its file, so that no crash parts them, and one left beside no file is never undone into the
/// spare that the next save writes.
TEST_F(PreferencesThreads, AJournalGoesWithItsFileAndOneLeftBehindIsNeverUndoneIntoANewSpare) {
  const fs::path journal = Spare().string() + "-journal";
  Prefs().SetInt("kept", 1);
  Quit();
  Files::WriteAtomically(journal, "what undoes a save cut short");
  fs::create_hard_link(journal, Aside("spare.unreadable-journal"));  // as a crash before the file's rename leaves it
  fs::permissions(Spare(), fs::perms::none);
  {
    const Testing::HeldToFileModes held;
    Start();
    Prefs().SetInt("later", 1);
    Quit();
  }
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("kept as " + Aside("spare.unreadable").string() + ",")));
  EXPECT_EQ(Files::Read(Aside("spare.unreadable-journal")), "what undoes a save cut short");
  EXPECT_FALSE(exists(journal));

  Testing::CutOffInItsCommit(Spare(), "UPDATE preferences SET value = 2 WHERE key = 'kept'");
  fs::remove(Spare());  // and its journal stays
  Start();
  Prefs().SetInt("last", 1);
  Quit();
  EXPECT_EQ(PreferenceDatabase(Spare()).ReadAll(), OnDisk());
  EXPECT_EQ(OnDisk(), (PreferenceEntries{{"kept", 1}, {"last", 1}, {"later", 1}}));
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
