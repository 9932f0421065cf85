#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>

#include <fmt/format.h>

#include "engine/io/preferences.h"
#include "support/backend/test_backend.h"
#include "support/e2e/played_save_test.h"

namespace Vantoly {
namespace {

/// A file that cannot be opened at all: another owner's, or one that has become a folder.
enum class Spoil { Folder, Unreadable };
ENUM_NAMES(Spoil, Folder, Unreadable)

void PrintTo(Spoil spoil, std::ostream* stream) { *stream << EnumName(spoil); }

/// While it exists, root on this thread, which runs the game, is held to file modes as any player is. Its workers
/// only write, and a file's mode does not keep it from being replaced.
class HeldToFileModes {
 public:
  HeldToFileModes() {
    if (geteuid() != 0) return;
    syscall(SYS_capget, &_header, _kept.data());
    std::array<__user_cap_data_struct, 2> held = _kept;
    held[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
    syscall(SYS_capset, &_header, held.data());
  }
  HeldToFileModes(const HeldToFileModes&) = delete;
  HeldToFileModes& operator=(const HeldToFileModes&) = delete;
  ~HeldToFileModes() {
    if (geteuid() == 0) syscall(SYS_capset, &_header, _kept.data());
  }

 private:
  __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, 2> _kept{};
};

/// The save was played online, which leaves the most files.
class UnusableSave : public Testing::PlayedSaveTest, public testing::WithParamInterface<Spoil> {
 protected:
  /// The lock holds nothing: a game that cannot take it stops with one clear line, as on a read-only folder.
  [[nodiscard]] std::vector<std::filesystem::path> FilesToSpoil() const {
    std::vector<std::filesystem::path> files = KeptFiles();
    std::erase(files, "lock");
    return files;
  }

  static void Inflict(const std::filesystem::path& file) {
    if (GetParam() == Spoil::Folder) {
      std::filesystem::remove(file);
      std::filesystem::create_directory(file);
    } else {
      std::filesystem::permissions(file, std::filesystem::perms::none);
    }
  }

 private:
  Testing::TestBackend _backend{*this};
};

TEST_P(UnusableSave, EachFileCostsNoServiceAndNoPlay) {
  PlayAndKeepSave();
  const PreferenceEntries keptPreferences = PreferenceDatabase(keptSave / "preferences.db").ReadAll();

  const std::vector<std::filesystem::path> files = FilesToSpoil();
  for (const std::filesystem::path& file : files) {
    SCOPED_TRACE(file);
    RestoreSave(config.dataDir);
    Inflict(config.dataDir / file);
    {
      const HeldToFileModes held;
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
