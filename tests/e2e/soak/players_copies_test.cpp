#include <fmt/format.h>

#include "engine/io/files.h"
#include "engine/io/preference_database.h"
#include "engine/io/preferences.h"
#include "support/e2e/played_save_test.h"
#include "support/engine/disk_faults.h"
#include "support/engine/sql.h"

namespace Vantoly {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// A player's save, and what the player, or the disk, does to its files between two starts: the save that the player
/// has in place is the one that opens, and nothing of any copy is lost.
class PlayersCopies : public Testing::PlayedSaveTest {
 protected:
  void SetUp() override { PlayAndKeepSave(); }

  [[nodiscard]] fs::path Database() const { return config.dataDir / "preferences.db"; }
  [[nodiscard]] fs::path Spare() const { return config.dataDir / "preferences.db.spare"; }
  /// A file beside the database, named as it is but for what follows.
  [[nodiscard]] fs::path Beside(std::string_view end) const {
    return config.dataDir / fmt::format("preferences.db.{}", end);
  }
  [[nodiscard]] static auto KeptAs(const fs::path& file) { return HasSubstr("kept as " + file.string()); }

  /// Plays a while, buying what it can.
  Json PlayOn() {
    Relaunch();
    GoShopping();
    const Json state = State();
    Quit();
    return state;
  }
  /// The park that a start opens.
  Json Opened() {
    Relaunch();
    Play("until Park");
    const Json state = State();
    Quit();
    return state;
  }
  [[nodiscard]] static int LevelsIn(const Json& state) {
    int levels = 0;
    for (const auto& [id, level] : state["levels"].Members()) levels += level.AsInt();
    return levels;
  }
};

TEST_F(PlayersCopies, ASaveThatThePlayerPutsBackOpensAndWhatItReplacedCanBeBroughtBack) {
  const std::string backup = Files::Read(Database()).value();
  const Json later = PlayOn();
  ASSERT_GT(LevelsIn(later), LevelsIn(keptState));
  Files::WriteAtomically(Database(), backup);

  EXPECT_EQ(Opened()["levels"], keptState["levels"]);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(KeptAs(Beside("spare.newer")),
                                                  HasSubstr("put it in the place of " + Database().string()))));
  fs::copy_file(Beside("spare.newer"), Database(), fs::copy_options::overwrite_existing);  // as that line says
  EXPECT_EQ(Opened()["levels"], later["levels"]);
  (void)log.TakeErrors();
}

/// However long the park that began while the save could not be read is played, it shares nothing with the save.
TEST_F(PlayersCopies, AParkBegunWhileTheSaveCouldNotBeReadGivesWayToItOnceItCan) {
  fs::remove(Spare());
  fs::permissions(Database(), fs::perms::none);
  {
    const Testing::HeldToFileModes held;
    Relaunch();
    Play("start\nautoplay 600");
    Quit();
  }
  ASSERT_GT(PreferenceDatabase(Spare()).History().saves,
            PreferenceDatabase(keptSave / "preferences.db").History().saves)
      << "the new park has saved more often";
  (void)log.TakeErrors();
  fs::permissions(Database(), fs::perms::owner_read | fs::perms::owner_write);

  const Json opened = Opened();
  EXPECT_EQ(opened["ascend"], keptState["ascend"]);
  EXPECT_EQ(opened["levels"], keptState["levels"]);
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(AllOf(HasSubstr("a park of its own"), KeptAs(Beside("spare.played-apart")))));
}

/// A copy that a start has decided on, and a file that the player keeps beside the save, count any number of saves
/// without taking its place, and the player's file is never touched.
TEST_F(PlayersCopies, NoCopyThatCountsMoreSavesAndNoFileOfThePlayersOpensInsteadOfTheSave) {
  Testing::ExecuteSql(Beside("spare.played-apart"),
                      "CREATE TABLE preferences(key TEXT PRIMARY KEY, value); CREATE TABLE saves(line TEXT PRIMARY "
                      "KEY, count); INSERT INTO saves VALUES('stood-in x', 9000000000000000000)");
  Testing::ExecuteSql(Beside("bak"),
                      "CREATE TABLE preferences(key TEXT PRIMARY KEY, value); INSERT INTO preferences VALUES('x', 1)");
  std::string players = Files::Read(Beside("bak")).value();
  players.replace(24, 4, "\x7f\xff\xff\xff");  // the count of writes in its header, as high as it goes
  Files::WriteAtomically(Beside("bak"), players);
  const std::string apart = Files::Read(Beside("spare.played-apart")).value();

  EXPECT_EQ(Opened()["levels"], keptState["levels"]);
  EXPECT_EQ(Files::Read(Beside("bak")), players);
  EXPECT_EQ(Files::Read(Beside("spare.played-apart")), apart);
}

/// What was written to the save from outside while the spare stood in for it is not lost when the spare takes over.
TEST_F(PlayersCopies, AChangeMadeToTheSaveWhileItCouldNotBeReadIsKeptWhenTheSpareTakesOver) {
  fs::permissions(Database(), fs::perms::none);
  Json played;
  {
    const Testing::HeldToFileModes held;
    played = PlayOn();
  }
  (void)log.TakeErrors();
  fs::permissions(Database(), fs::perms::owner_read | fs::perms::owner_write);
  Testing::ExecuteSql(Database(), "INSERT INTO preferences VALUES('written outside', 1)");

  EXPECT_EQ(Opened()["levels"], played["levels"]);
  EXPECT_TRUE(PreferenceDatabase(Beside("replaced")).ReadAll().contains("written outside"));
}

/// A player who keeps the save elsewhere links it there. Whatever takes its place is written where the link leads.
TEST_F(PlayersCopies, ASaveThatIsALinkStaysOneAndIsWrittenWhereItLeads) {
  const fs::path target = folder.Path() / "elsewhere.db";
  fs::rename(Database(), target);
  fs::create_symlink(target, Database());
  const Json played = PlayOn();
  const std::string spare = Files::Read(Spare()).value();

  fs::remove(target);
  EXPECT_EQ(Opened()["levels"], played["levels"]);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("restored from " + Spare().string())));
  EXPECT_TRUE(fs::is_symlink(Database()));
  EXPECT_EQ(PreferenceDatabase(target).ReadAll(), PreferenceDatabase(Spare()).ReadAll());
}

/// A spare that cannot be written leaves the save in the database, which takes it once however often the spare is
/// tried again. A park that is only watched saves nothing of its own.
TEST_F(PlayersCopies, ASpareThatCannotBeWrittenCostsTheSaveNothingAndCountsNoSaveTwice) {
  Relaunch();
  Play("until Park\nwait 10");
  Preferences::Instance().Flush();
  const std::int64_t before = PreferenceDatabase(Database()).History().saves;
  fs::remove(Spare());
  fs::create_directory(Spare());

  Preferences::Instance().SetInt("one change", 1);
  Play("wait 10");
  Preferences::Instance().Flush();
  EXPECT_EQ(PreferenceDatabase(Database()).History().saves, before + 1);
  EXPECT_TRUE(PreferenceDatabase(Database()).ReadAll().contains("one change"));
  Quit();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(Spare().string())));
}

/// A damaged save with nothing to restore it from is replaced by a new one, which a full disk has no room for: the
/// start stops, and has moved nothing.
TEST_F(PlayersCopies, AStartWithNoRoomForTheNewSaveThatItNeedsChangesNothing) {
  fs::remove(Spare());
  Files::WriteAtomically(Database(), std::string(fs::file_size(Database()), 'n'));
  const auto before = fs::directory_iterator(config.dataDir);
  std::vector<fs::path> names;
  for (const auto& entry : before) names.push_back(entry.path().filename());
  {
    const Testing::FullDisk full(0);
    EXPECT_THROW(Relaunch(), IoError);
    Quit();
  }
  std::vector<fs::path> after;
  for (const auto& entry : fs::directory_iterator(config.dataDir)) after.push_back(entry.path().filename());
  std::ranges::sort(names);
  std::ranges::sort(after);
  EXPECT_EQ(after, names);
  EXPECT_EQ(Files::Read(Database()), std::string(fs::file_size(Database()), 'n'));
}

/// The first save of this version in a save of the last one, cut off by a crash before its spare is written, leaves a
/// spare of the last version behind the database: it holds nothing more, and nothing is set aside.
TEST_F(PlayersCopies, ASpareOfTheLastVersionThatTheFirstSaveLeftBehindHoldsNothingMore) {
  for (const fs::path& file : {Database(), Spare()}) Testing::ExecuteSql(file, "DROP TABLE saves");
  const std::string lastVersion = Files::Read(Spare()).value();
  const Json played = PlayOn();
  Files::WriteAtomically(Spare(), lastVersion);

  EXPECT_EQ(Opened()["levels"], played["levels"]);
  EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
  EXPECT_FALSE(exists(Beside("spare.played-apart")));
}

/// A spare that cannot be read is set aside with its journal, which undoes what a crash left half done once it can be
/// read; a journal left beside no spare, as a crash between the two can leave it, is never undone into the next one.
TEST_F(PlayersCopies, AJournalStaysWithItsFile) {
  Testing::CutOffInItsCommit(Spare(), "UPDATE preferences SET value = 0");
  const std::string journal = Files::Read(Spare().string() + "-journal").value();
  fs::permissions(Spare(), fs::perms::none);
  {
    const Testing::HeldToFileModes held;
    (void)PlayOn();
  }
  EXPECT_THAT(log.TakeErrors(), ElementsAre(KeptAs(Beside("spare.unreadable"))));
  EXPECT_EQ(Files::Read(Beside("spare.unreadable-journal")), journal);

  fs::remove(Spare());
  Files::WriteAtomically(Spare().string() + "-journal", journal);
  const Json played = PlayOn();
  EXPECT_EQ(Opened()["levels"], played["levels"]);
  EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
  EXPECT_EQ(PreferenceDatabase(Spare()).ReadAll(), PreferenceDatabase(Database()).ReadAll());
}

}  // namespace
}  // namespace Vantoly
