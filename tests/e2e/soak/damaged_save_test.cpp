/*
 * Damages one file of a kept save at a time, then starts the game and compares the park and the
 * preference keys with those from before. The kind of damage is the test parameter, and the save
 * is put back before each file, so that damages never add up. A start that logged an error is
 * followed by another, which must log none: the first has to repair what it reports.
 */
#include <fmt/format.h>

#include "engine/data/random.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "support/backend/test_backend.h"
#include "support/e2e/played_save_test.h"
#include "support/e2e/soak.h"

namespace Vantoly {
namespace {

enum class Damage { Emptied, CutShort, Noise };
ENUM_NAMES(Damage, Emptied, CutShort, Noise)

void PrintTo(Damage damage, std::ostream* stream) { *stream << EnumName(damage); }

/// The save was played online, which leaves the most files.
class DamagedSave : public Testing::PlayedSaveTest, public testing::WithParamInterface<Damage> {
 protected:
  /// The short form takes the preferences, and deals the other files out among the kinds of damage.
  [[nodiscard]] std::vector<std::filesystem::path> FilesToDamage() const {
    std::vector<std::filesystem::path> files = KeptFiles();
    std::erase_if(files, [index = 0](const std::filesystem::path& file) mutable {
      const bool isMine = index++ % 3 == static_cast<int>(GetParam());
      // A soak run drops nothing, so there each kind of damage meets each kept file.
      return !Testing::IsSoak() && !isMine && !file.string().starts_with("preferences");
    });
    return files;
  }

  void Inflict(const std::filesystem::path& file) {
    std::string bytes = Files::Read(file).value();
    switch (GetParam()) {
      case Damage::Emptied: bytes.clear(); break;
      // At least one byte stays, which keeps this case apart from `Emptied`.
      case Damage::CutShort: bytes.resize(_random.Range(1, static_cast<int>(bytes.size()))); break;
      // Overwrites the bytes in place, so the file keeps its length and only its content is wrong.
      case Damage::Noise: std::ranges::generate(bytes, [&] { return static_cast<char>(_random.NextBits()); }); break;
    }
    Files::WriteAtomically(file, bytes);
  }

 private:
  Testing::TestBackend _backend{*this};
  // A fixed seed, so that a failing run can be repeated with the same cuts and the same noise.
  Random _random{1};
};

TEST_P(DamagedSave, OneFileCostsNoProgressAndIsReportedAtMostOnce) {
  PlayAndKeepSave();
  const PreferenceEntries keptPreferences = PreferenceDatabase(keptSave / "preferences.db").ReadAll();
  const std::vector<std::filesystem::path> files = FilesToDamage();

  for (const std::filesystem::path& file : files) {
    SCOPED_TRACE(file);
    RestoreSave(config.dataDir);
    Inflict(config.dataDir / file);
    Relaunch();
    Play("until Park");
    const Json state = State();
    for (const char* field : {"ascend", "levels", "money", "ticket", "inTutorial", "services"}) {
      EXPECT_EQ(state[field], keptState[field]) << field;
    }
    // Only the presence of the keys is checked, and before play resumes, since values may rightly
    // change once the game runs.
    for (const auto& [key, value] : keptPreferences) EXPECT_TRUE(Preferences::Instance().HasKey(key)) << key;
    Play("start");
    Quit();

    const std::vector<std::string> errors = log.TakeErrors();
    // Holds for an empty list too: a file may be replaced silently, but an error must name the
    // damaged one. The preferences are held to more below, with exactly one line that says they
    // were restored.
    EXPECT_THAT(errors, testing::Each(testing::HasSubstr(file.filename().string())));
    EXPECT_THAT(log.Messages(LogType::Exception), testing::IsEmpty());
    if (file == "preferences.db") EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("restored")));
    if (errors.empty()) continue;

    Relaunch();
    Play("start");
    Quit();
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty()) << "at the start after that";
  }
  fmt::print("{} files\n", files.size());
}

INSTANTIATE_TEST_SUITE_P(, DamagedSave, testing::Values(Damage::Emptied, Damage::CutShort, Damage::Noise),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace Vantoly
