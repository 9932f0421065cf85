#include <map>

#include <fmt/format.h>

#include "engine/data/text.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "storage/files/file_storage.h"
#include "support/backend/test_backend.h"
#include "support/e2e/played_save_test.h"
#include "support/engine/child_process.h"
#include "support/engine/disk_faults.h"

namespace Vantoly {
namespace {

namespace fs = std::filesystem;

/// What becomes of a file. One that cannot be opened at all is another owner's, or has become a folder.
enum class Spoil { None, Missing, Emptied, Noise, Unreadable, Folder };
ENUM_NAMES(Spoil, None, Missing, Emptied, Noise, Unreadable, Folder)

void PrintTo(Spoil spoil, std::ostream* stream) { *stream << EnumName(spoil); }

void SpoilFile(const fs::path& file, Spoil spoil) {
  switch (spoil) {
    case Spoil::None: break;
    case Spoil::Missing: fs::remove(file); break;
    case Spoil::Emptied: Files::WriteAtomically(file, ""); break;
    case Spoil::Noise: Files::WriteAtomically(file, std::string(fs::file_size(file), 'n')); break;
    case Spoil::Unreadable: fs::permissions(file, fs::perms::none); break;
    case Spoil::Folder:
      fs::remove(file);
      fs::create_directory(file);
      break;
  }
}

bool IsKeyFile(const fs::path& file) { return file.parent_path() == "DataCacheLocal"; }

/// What a run does first with a key: reads it as the game does, or writes or deletes it before anything reads it, as a
/// setting that is picked before it is looked up is.
enum class FirstUse { Read, Write, Delete };
ENUM_NAMES(FirstUse, Read, Write, Delete)

/// The save was played online, which leaves the most files.
class UnusableSave : public Testing::PlayedSaveTest, public testing::WithParamInterface<Spoil> {
 protected:
  struct SpoiltFile {
    fs::path name;
    FirstUse firstUse = FirstUse::Read;
  };

  /// Each key file in each first use, and every other file as the game reaches it. The lock holds nothing: a game that
  /// cannot take it stops with one clear line, as on a read-only folder.
  [[nodiscard]] std::vector<SpoiltFile> FilesToSpoil() const {
    std::vector<SpoiltFile> files;
    for (const fs::path& name : KeptFiles()) {
      if (name == "lock") continue;
      files.push_back({name});
      if (!IsKeyFile(name)) continue;
      for (const FirstUse use : {FirstUse::Write, FirstUse::Delete}) files.push_back({name, use});
    }
    return files;
  }

  void RelaunchOn(const SpoiltFile& file) {
    if (file.firstUse == FirstUse::Read) return Relaunch();
    Restart();
    Tarnic::DataCacheLocalNS::FileStorage keyFiles;
    const std::string key = file.name.filename().string();
    if (file.firstUse == FirstUse::Write) keyFiles.SetString(key, "written first");
    if (file.firstUse == FirstUse::Delete) keyFiles.DeleteKey(key);
    keyFiles.Flush();
    Launch();
  }

 private:
  Testing::TestBackend _backend{*this};
};

TEST_P(UnusableSave, EachFileCostsNoServiceAndNoPlay) {
  PlayAndKeepSave();
  const PreferenceEntries keptPreferences = PreferenceDatabase(keptSave / "preferences.db").ReadAll();

  const std::vector<SpoiltFile> spoilt = FilesToSpoil();
  for (const SpoiltFile& spoiltFile : spoilt) {
    const fs::path& file = spoiltFile.name;
    SCOPED_TRACE(fmt::format("{}, first use {}", file.string(), EnumName(spoiltFile.firstUse)));
    RestoreSave(config.dataDir);
    SpoilFile(config.dataDir / file, GetParam());
    {
      const Testing::HeldToFileModes held;
      RelaunchOn(spoiltFile);
      Play("start");  // which answers the consent form again where its answers are lost
      const Json state = State();
      for (const char* field : {"ascend", "levels", "ticket", "inTutorial", "services"}) {
        EXPECT_EQ(state[field], keptState[field]) << field;
      }
      for (const auto& [key, value] : keptPreferences) EXPECT_TRUE(Preferences::Instance().HasKey(key)) << key;
      Play("wait 20");
      EXPECT_GT(MoneyIn(State()), MoneyIn(keptState)) << "visitors pay";
      Quit();
    }
    if (GetParam() == Spoil::Unreadable && IsKeyFile(file)) {
      std::error_code ignored;
      fs::permissions(config.dataDir / file, fs::perms::owner_read, ignored);
      EXPECT_EQ(Files::Read(config.dataDir / file), Files::Read(keptSave / file))
          << "what the key held waits to be mended";
    }
    // One report when it is read, and one when it cannot be replaced. A key file is left as it is, never in silence.
    const std::vector<std::string> errors = log.TakeErrors();
    EXPECT_THAT(errors, testing::Each(testing::HasSubstr(file.filename().string())));
    EXPECT_LE(errors.size(), 2u);
    if (IsKeyFile(file)) EXPECT_THAT(errors, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(log.Messages(LogType::Exception), testing::IsEmpty());
  }
  fmt::print("{} files\n", spoilt.size());
}

INSTANTIATE_TEST_SUITE_P(, UnusableSave, testing::Values(Spoil::Folder, Spoil::Unreadable),
                         testing::PrintToStringParamName());

/// Each entry of a save and what it holds, the save itself as ".": kind, mode and bytes.
std::map<fs::path, std::string> SaveContents(const fs::path& save) {
  const auto describe = [](const fs::directory_entry& entry) {
    const fs::file_status status = entry.symlink_status();
    return fmt::format("{} {:o} {}", static_cast<int>(status.type()), static_cast<int>(status.permissions()),
                       entry.is_regular_file() ? Files::Read(entry.path()).value_or("") : "");
  };
  std::map<fs::path, std::string> contents{{".", describe(fs::directory_entry(save))}};
  if (!is_directory(save)) return contents;
  for (const auto& entry : fs::recursive_directory_iterator(save)) {
    contents[relative(entry.path(), save)] = describe(entry);
  }
  return contents;
}

class UnusablePreferences : public Testing::PlayedSaveTest {
 protected:
  /// Gives every file its modes back, wherever the game has kept it. A folder stays a folder.
  void MendModes() const {
    for (const auto& entry : fs::recursive_directory_iterator(config.dataDir)) {
      if (entry.is_regular_file()) fs::permissions(entry, fs::perms::owner_read | fs::perms::owner_write);
    }
  }

  [[nodiscard]] static int LevelsIn(const Json& state) {
    int levels = 0;
    for (const auto& [id, level] : state["levels"].Members()) levels += level.AsInt();
    return levels;
  }
};

/// The preferences hold the whole park, and their spare stands in for them. Whatever becomes of the two, a start goes
/// on with the more that either holds, or refuses, changing nothing, until what it needs can be read; and once their
/// modes are mended, neither the park nor what was played meanwhile is lost.
TEST_F(UnusablePreferences, NoPairOfCopiesLosesTheParkThatEitherHolds) {
  PlayAndKeepSave();
  constexpr std::array kSpoils{Spoil::None,  Spoil::Missing,    Spoil::Emptied,
                               Spoil::Noise, Spoil::Unreadable, Spoil::Folder};
  const auto holdsThePark = [](Spoil spoil) { return spoil == Spoil::None || spoil == Spoil::Unreadable; };

  for (const Spoil database : kSpoils) {
    for (const Spoil spare : kSpoils) {
      SCOPED_TRACE(fmt::format("database {}, spare {}", EnumName(database), EnumName(spare)));
      RestoreSave(config.dataDir);
      SpoilFile(config.dataDir / "preferences.db", database);
      SpoilFile(config.dataDir / "preferences.db.spare", spare);
      // Only where the spare may hold all that is saved, and the database holds nothing that can be used yet.
      const bool mayRefuse = spare == Spoil::Unreadable && database != Spoil::None;

      Json meanwhile = keptState;
      const auto before = SaveContents(config.dataDir);
      bool isRefused = false;
      {
        const Testing::HeldToFileModes held;
        try {
          Relaunch();
          GoShopping();
          meanwhile = State();
          Quit();
        } catch (const IoError& error) {
          EXPECT_TRUE(mayRefuse) << error.what();
          EXPECT_THAT(error.what(), testing::HasSubstr("preferences.db.spare"));
          isRefused = true;
        }
      }
      if (isRefused) EXPECT_EQ(SaveContents(config.dataDir), before);
      MendModes();
      Relaunch();
      Play("until Park");
      const Json state = State();
      const bool keptHasMore =
          (holdsThePark(database) || holdsThePark(spare)) && LevelsIn(keptState) > LevelsIn(meanwhile);
      const Json& least = keptHasMore ? keptState : meanwhile;
      ExpectNoLevelLost(least, state);
      EXPECT_GE(MoneyIn(state), MoneyIn(least));
      Quit();
      (void)log.TakeErrors();
      EXPECT_THAT(log.Messages(LogType::Exception), testing::IsEmpty());
    }
  }
}

/// The save was played online, and `playtest` runs the back end in it.
class UnusableFolders : public Testing::PlayedSaveTest {
 private:
  Testing::TestBackend _backend{*this};
};

TEST_F(UnusableFolders, AFileInPlaceOfAnyStopsTheGameWithOneLineAndChangesNothing) {
  PlayAndKeepSave();
  fs::copy(folder.Path() / "backend", keptSave / "backend", fs::copy_options::recursive);

  std::vector<fs::path> folders;
  for (const auto& [name, held] : SaveContents(keptSave)) {
    // The back end clears its settings at each start, whatever stands in their place.
    const std::string path = name.generic_string();
    const bool isCleared = path == "backend/settings" || path.starts_with("backend/settings/");
    if (is_directory(keptSave / name) && !isCleared) folders.push_back(name);
  }
  for (const fs::path& name : folders) {
    SCOPED_TRACE(name);
    RestoreSave(config.dataDir);
    const fs::path place = name == "." ? config.dataDir : config.dataDir / name;
    remove_all(place);
    Files::WriteAtomically(place, "x");
    const auto before = SaveContents(config.dataDir);

    Testing::ChildProcess game({Testing::ProgramPath("playtest"), "--backend", "--data-dir", config.dataDir, "-"},
                               "start");
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(Text::Split(Text::Trim(game.Log()), '\n'),
                testing::ElementsAre(testing::AllOf(testing::HasSubstr(place.string()),
                                                    testing::Not(testing::HasSubstr(place.string() + "/")))));
    EXPECT_EQ(SaveContents(config.dataDir), before);
  }
  fmt::print("{} folders\n", folders.size());
}

}  // namespace
}  // namespace Vantoly
