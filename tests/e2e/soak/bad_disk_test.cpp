/*
 * Plays a kept save while the disk is full, the database unreadable or the save read-only, and
 * compares the park found by a later start with the one played before. Faults are scoped objects
 * or changed file modes, so the end of a block or a second mode change heals the disk. What was
 * logged is checked between the steps, because errors left untaken would spoil the next check.
 */
#include "engine/core/worker_pool.h"
#include "engine/data/text.h"
#include "engine/io/files.h"
#include "support/e2e/played_save_test.h"
#include "support/engine/child_process.h"
#include "support/engine/disk_faults.h"

namespace Vantoly {
namespace {

class BadDisk : public Testing::PlayedSaveTest {
 protected:
  void SetUp() override { PlayAndKeepSave(); }

  void ExpectTheFailureReported() {
    // Taking the errors also empties the list, which the later checks for an empty log count on.
    EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("preferences.db")));
    EXPECT_THAT(log.Messages(LogType::Exception), testing::IsEmpty());
  }
};

TEST_F(BadDisk, AWholeRunOnAFullDiskLeavesTheSaveAsItWas) {
  for (const rlim_t bytes : {0, 100, 5000}) {  // a write may also fail halfway
    SCOPED_TRACE(bytes);
    {
      // The block holds the quit as well, since quitting saves too; the disk has room again only
      // for the relaunch below.
      const Testing::FullDisk full(bytes);
      Relaunch();
      GoShopping();
      Quit();
    }
    ExpectTheFailureReported();

    Relaunch();
    Play("until Park");
    for (const char* field : {"ascend", "levels", "money"}) EXPECT_EQ(State()[field], keptState[field]) << field;
    Quit();
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
  }
}

TEST_F(BadDisk, WhatWasBoughtWhileItWasFullIsSavedAsSoonAsThereIsRoom) {
  Relaunch();
  {
    const Testing::FullDisk full(0);
    GoShopping();
  }
  // There is room again from here, and this second of play is all that the game gets to save in
  // before the copy is made.
  RunSeconds(1);
  ExpectTheFailureReported();
  const Json bought = State();
  // Had nothing been bought, the last comparison would hold without any save.
  ASSERT_NE(bought["levels"], keptState["levels"]);

  // A copy, because a quit would save once more.
  const std::filesystem::path asItIsNow = folder.Path() / "copy";
  // A job still running on the workers could otherwise be copied half done.
  Runtime::Current().Workers().WaitUntilIdle();
  std::filesystem::copy(config.dataDir, asItIsNow, std::filesystem::copy_options::recursive);
  config.dataDir = asItIsNow;
  Relaunch();
  Play("until Park");
  EXPECT_EQ(State()["levels"], bought["levels"]);
}

TEST_F(BadDisk, WhileTheSpareStandsInAFullDiskPlaysOnAndTheDatabaseTakesBackWhatWasPlayedOnceThereIsRoom) {
  namespace fs = std::filesystem;
  const fs::path database = config.dataDir / "preferences.db";
  // Plays on the disk as it is, and answers what the park then holds.
  const auto play = [&](bool isFull, bool goesShopping) {
    // Optional, so that one lambda serves both kinds of disk; once filled, the disk stays full
    // until after the quit.
    std::optional<Testing::FullDisk> full;
    if (isFull) full.emplace(0);
    const Testing::HeldToFileModes held;
    Relaunch();
    if (goesShopping) GoShopping();
    Play("until Park");
    const Json state = State();
    Quit();
    return state;
  };

  fs::permissions(database, fs::perms::none);
  (void)play(true, true);
  ExpectTheFailureReported();
  const Json played = play(false, true);
  (void)log.TakeErrors();

  fs::permissions(database, fs::perms::owner_read | fs::perms::owner_write);
  // The database can be read again but not written, so the levels played on the spare must still
  // show. The next run has room, and must log nothing.
  ExpectNoLevelLost(played, play(true, false));
  ExpectTheFailureReported();
  ExpectNoLevelLost(played, play(false, false));
  EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());

  // So too where the spare is to be copied over a damaged database.
  Files::WriteAtomically(database, std::string(fs::file_size(database), 'n'));
  for (const bool isFull : {true, false}) {
    ExpectNoLevelLost(played, play(isFull, false));
    ExpectTheFailureReported();
  }
  // Without the spare, only a database that was truly repaired can still show the levels.
  fs::remove(config.dataDir / "preferences.db.spare");
  ExpectNoLevelLost(played, play(false, false));
  EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST_F(BadDisk, AReadOnlySaveStopsTheGameWithOneClearLine) {
  // Joined with an empty path, the folder itself loses its write permission; the second pass takes
  // it from the database alone.
  for (const char* path : {"", "preferences.db"}) {
    SCOPED_TRACE(path);
    const auto setWritable = [&](std::filesystem::perm_options option) {
      permissions(config.dataDir / path, std::filesystem::perms::owner_write, option);
    };
    const std::vector<std::string> command =
        Testing::HeldToFileModesCommand({Testing::ProgramPath("playtest"), "--data-dir", config.dataDir, "-"});

    setWritable(std::filesystem::perm_options::remove);
    Testing::ChildProcess game(command, "start");
    EXPECT_EQ(game.Wait(), 1);
    // `ElementsAre` with one matcher also demands that there is exactly one line.
    EXPECT_THAT(Text::Split(Text::Trim(game.Log()), '\n'),
                testing::ElementsAre(testing::AllOf(testing::HasSubstr(config.dataDir.string()),
                                                    testing::HasSubstr("Permission denied"))));
    setWritable(std::filesystem::perm_options::add);
  }
  Relaunch();
  Play("until Park");
  EXPECT_EQ(State()["levels"], keptState["levels"]);
}

}  // namespace
}  // namespace Vantoly
