#include <fmt/format.h>

#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "support/backend/test_backend.h"
#include "support/e2e/played_save_test.h"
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

/// The save was played online, which leaves the most files.
class UnusableSave : public Testing::PlayedSaveTest, public testing::WithParamInterface<Spoil> {
 protected:
  /// The lock holds nothing: a game that cannot take it stops with one clear line, as on a read-only folder.
  [[nodiscard]] std::vector<fs::path> FilesToSpoil() const {
    std::vector<fs::path> files = KeptFiles();
    std::erase(files, "lock");
    return files;
  }

 private:
  Testing::TestBackend _backend{*this};
};

TEST_P(UnusableSave, EachFileCostsNoServiceAndNoPlay) {
  PlayAndKeepSave();
  const PreferenceEntries keptPreferences = PreferenceDatabase(keptSave / "preferences.db").ReadAll();

  const std::vector<fs::path> files = FilesToSpoil();
  for (const fs::path& file : files) {
    SCOPED_TRACE(file);
    RestoreSave(config.dataDir);
    SpoilFile(config.dataDir / file, GetParam());
    {
      const Testing::HeldToFileModes held;
      Relaunch();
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
    // One report when it is read, and one when it cannot be replaced.
    const std::vector<std::string> errors = log.TakeErrors();
    EXPECT_THAT(errors, testing::Each(testing::HasSubstr(file.filename().string())));
    EXPECT_LE(errors.size(), 2u);
    EXPECT_THAT(log.Messages(LogType::Exception), testing::IsEmpty());
  }
  fmt::print("{} files\n", files.size());
}

INSTANTIATE_TEST_SUITE_P(, UnusableSave, testing::Values(Spoil::Folder, Spoil::Unreadable),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace Vantoly
