#include <fmt/format.h>
#include <fmt/ranges.h>

#include <csignal>

#include "engine/data/text.h"
#include "engine/io/files.h"
#include "engine/io/preference_database.h"
#include "game/economy/currency_controller.h"
#include "support/e2e/played_save_test.h"
#include "support/e2e/soak.h"
#include "support/engine/child_process.h"
#include "support/engine/disk_faults.h"
#include "support/engine/file_faults.h"

namespace Vantoly {
namespace {

namespace fs = std::filesystem;
using Testing::FileFault;

/// How the database is found once it can be read again, after the spare has stood in for it: as it was, saved to
/// once more without the spare (which raises its change counter and adds no play), or that and damaged beyond page 1.
enum class Comeback { Sound, SavedTo, Damaged };
ENUM_NAMES(Comeback, Sound, SavedTo, Damaged)

constexpr std::size_t kPageBytes = 4096;

void SetModes(const fs::path& file, fs::perms modes) {
  std::error_code ignored;
  if (is_regular_file(file, ignored)) fs::permissions(file, modes, ignored);
}

/// Each start of the sequence follows something that became of the save's files. The first five are each stopped in
/// turn; the last only goes on from them. While the spare cannot be read, a start cannot know what it holds, and may
/// open an older park; what is played in that one may then give way to the spare's once it can be read.
struct Step {
  const char* what;
  void (*befall)(const fs::path& save, Comeback comeback);
  bool mayOpenOlder = false;
};

const std::array kSteps{
    Step{"the database cannot be read",
         [](const fs::path& save, Comeback) { SetModes(save / "preferences.db", fs::perms::none); }},
    Step{"the spare is played in again", [](const fs::path&, Comeback) {}},
    Step{"the database can be read again",
         [](const fs::path& save, Comeback comeback) {
           const fs::path database = save / "preferences.db";
           SetModes(database, fs::perms::owner_read | fs::perms::owner_write);
           if (comeback == Comeback::Sound) return;
           PreferenceDatabase opened(database);
           const std::string key = CurrencyController::CURRENT_MONEY_SAVED_KEY;
           opened.Write({{key, opened.ReadAll().at(key)}});
           if (comeback == Comeback::Damaged) {
             const std::string bytes = Files::Read(database).value();
             Files::WriteAtomically(database,
                                    bytes.substr(0, kPageBytes) + std::string(bytes.size() - kPageBytes, 'n'));
           }
         }},
    Step{"the spare cannot be read",
         [](const fs::path& save, Comeback) { SetModes(save / "preferences.db.spare", fs::perms::none); }, true},
    Step{"every mode is mended",
         [](const fs::path& save, Comeback) {
           for (const auto& entry : fs::recursive_directory_iterator(save)) {
             SetModes(entry.path(), fs::perms::owner_read | fs::perms::owner_write);
           }
         }},
    Step{"the game starts once more", [](const fs::path&, Comeback) {}},
};
constexpr int kStoppedSteps = kSteps.size() - 1;

/// Each start plays a little, leaves for a moment, which saves, and quits, which saves again. What is printed just
/// before a save is what it holds, and the line after it shows whether it had reached the disk.
constexpr std::string_view kScript = "until Park 60\nstate\nautoplay 1\nstate\naway 1\nstate\nautoplay 1\nstate";
enum Line { kOpened, kBeforeAway, kAfterAway, kBeforeQuit, kLines };

/// A save that completed: what it held, and where in the sequence it was made.
struct Save {
  Json state;
  std::string made;
};

struct GameRun {
  int status = 0;
  std::vector<Json> lines;
  Testing::FileCalls calls;
  std::string log;
};

/// The levels bought: a feature not yet bought is at level -1.
[[nodiscard]] int LevelsIn(const Json& state) {
  int levels = 0;
  for (const auto& [id, level] : state["levels"].Members()) levels += level.AsInt() + 1;
  return levels;
}

/// What of the save a park lacks, if anything. A park that holds more play than the save may have spent its money.
[[nodiscard]] std::optional<std::string> WhatIsLost(const Json& park, const Json& save) {
  const Money money = BigInt::Parse(park["money"].AsString()).value();
  const Money saved = BigInt::Parse(save["money"].AsString()).value();
  bool hasMore = park["ascend"].AsInt() > save["ascend"].AsInt();
  bool hasLess = park["ascend"].AsInt() < save["ascend"].AsInt();
  for (const auto& [id, level] : save["levels"].Members()) {
    hasLess |= park["levels"][id].AsInt() < level.AsInt();
    hasMore |= park["levels"][id].AsInt() > level.AsInt();
  }
  if (!hasLess && (hasMore || money >= saved)) return std::nullopt;
  return fmt::format("{} levels and {} in money, where {} levels and {} were saved", LevelsIn(park), money.ToString(),
                     LevelsIn(save), saved.ToString());
}

/// The preferences go through every turn that the spare is there for, and the game is stopped at each change of their
/// files in turn, in every start: killed there, or with that call failing. However it went on from there, every start
/// that follows opens a park that holds every save that completed.
class PreferenceCrashes : public Testing::PlayedSaveTest,
                          public testing::WithParamInterface<std::tuple<Comeback, FileFault>> {
 protected:
  void SetUp() override {
    PlayAndKeepSave();
    RestoreSave(_save);
    // money enough to buy a good deal at every start, in both copies, as a save leaves them
    PreferenceDatabase(_save / "preferences.db")
        .Write({{std::string(CurrencyController::CURRENT_MONEY_SAVED_KEY), (nextAscendCost / 100).ToString()}});
    Files::WriteAtomically(_save / "preferences.db.spare", Files::Read(_save / "preferences.db").value());
  }

  /// Plays the whole sequence without a fault, keeping the save as each step found it and what each completed.
  void Rehearse() {
    std::vector<Save> saves;
    for (int step = 0; step < std::ssize(kSteps); ++step) {
      _before.emplace_back(folder.Path() / fmt::format("before-{}", step));
      fs::copy(_save, _before.back(), fs::copy_options::recursive);
      _savedBefore.push_back(saves);
      const Outcome outcome = GoOn(step, {}, saves, "the sequence without a fault", !_firstLoss);
      _rehearsed.push_back(outcome.calls);
      if (outcome.hasLost && !_firstLoss) _firstLoss = step;
    }
  }

  /// Where the sequence lost a save without a fault. Stops after that show the same loss again.
  std::optional<int> _firstLoss;

  /// Stops the step at each call in turn, until it runs to its end, and goes on with the sequence after each stop
  /// until a park lacks a save. The short form stops only at the first commit of the step, where a transaction's
  /// journal goes, and just after it. Answers the calls at which it was stopped, and those after which a park came to
  /// lack a save.
  std::pair<int, std::vector<int>> StopAt(int step, FileFault fault) {
    const std::vector<std::string>& rehearsed = _rehearsed[step];
    const auto commit = std::ranges::find_if(
        rehearsed, [](const std::string& call) { return call.starts_with("unlink ") && call.ends_with("-journal"); });
    const int firstCommit = commit == rehearsed.end() ? 0 : static_cast<int>(commit - rehearsed.begin()) + 1;

    std::vector<int> chosen = {firstCommit, firstCommit + 1};
    int stops = 0;
    std::vector<int> losing;
    for (std::size_t turn = 0; Testing::IsSoak() || turn < chosen.size(); ++turn) {
      const int at = Testing::IsSoak() ? static_cast<int>(turn) + 1 : chosen[turn];
      remove_all(_save);
      fs::copy(_before[step], _save, fs::copy_options::recursive);
      std::vector<Save> saves = _savedBefore[step];
      const Outcome stopped = GoOn(step, {.stopAt = at, .fault = fault}, saves);
      if (!stopped.stoppedAt) break;  // it ran to its end
      ++stops;
      const std::string where = fmt::format("{} ({}) stopped by a {} at call {}, {}", kSteps[step].what, step + 1,
                                            EnumName(fault), at, *stopped.stoppedAt);
      bool hasLost = stopped.hasLost;
      for (int next = step + 1; next < std::ssize(kSteps) && !hasLost; ++next) {
        hasLost = GoOn(next, {}, saves, where).hasLost;
      }
      if (hasLost) losing.push_back(at);
    }
    return {stops, losing};
  }

 private:
  struct Outcome {
    std::optional<std::string> stoppedAt;  // the call
    bool hasLost = false;
    std::vector<std::string> calls;
  };

  /// Runs one step: `befall`s the save, starts the game with the faults, checks the park that opens against every
  /// save so far, and adds those that the run completed.
  Outcome GoOn(int step, Testing::FileFaults faults, std::vector<Save>& saves,
               const std::string& after = "the sequence without a fault", bool reports = true) {
    kSteps[step].befall(_save, std::get<Comeback>(GetParam()));
    const GameRun run = Start(step, faults);
    const int calls = std::ssize(run.calls.calls);
    const bool isStopped = faults.stopAt != 0 && faults.stopAt <= calls;
    const bool isRefused = run.status == 1 && run.lines.empty() &&
                           run.log.find("the game can start once it can be read") != std::string::npos;
    if (isStopped && faults.fault == FileFault::Kill) EXPECT_EQ(run.status, 128 + SIGKILL) << run.log;

    const std::string made = fmt::format("{} ({}), after {}", kSteps[step].what, step + 1, after);
    Outcome outcome{.calls = run.calls.calls};
    // A start may be refused while the spare that may hold all cannot be read, and a failed call may stop one.
    if (!isStopped && !isRefused && run.status != 0) {
      if (reports) ADD_FAILURE() << "The start at " << made << " did not get to the park that it had:\n" << run.log;
      outcome.hasLost = true;
    }
    bool isOlder = false;
    for (const Save& save : saves) {
      if (run.lines.empty()) break;
      if (const auto lost = WhatIsLost(run.lines[kOpened], save.state)) {
        isOlder = true;
        if (kSteps[step].mayOpenOlder) break;
        if (reports) ADD_FAILURE() << "The park opened at " << made << " holds " << *lost << " at " << save.made << ".";
        outcome.hasLost = true;
        break;
      }
    }
    if (isOlder) return outcome;  // what it saves is on a line of its own, which a later start may set aside

    // A save completed where its last call was made before the stop, or where a failed call came before it began.
    const auto isDoneBy = [&](Line before, std::optional<Line> after) {
      if (std::ssize(run.lines) <= (after ? *after : before)) return false;
      if (!isStopped) return true;
      const auto& count = run.calls.callsBeforeLine;
      if (std::ssize(count) <= (after ? *after : before)) return false;
      const bool failedFirst = faults.fault == FileFault::Fail && faults.stopAt <= count[before];
      return failedFirst || (after && faults.stopAt > count[*after]);
    };
    if (isDoneBy(kBeforeAway, kAfterAway)) saves.push_back({run.lines[kBeforeAway], made + ", on leaving"});
    if (run.status == 0 && isDoneBy(kBeforeQuit, std::nullopt)) {
      saves.push_back({run.lines[kBeforeQuit], made + ", on quitting"});
    }
    if (isStopped) outcome.stoppedAt = run.calls.calls[faults.stopAt - 1];
    return outcome;
  }

  GameRun Start(int step, Testing::FileFaults faults) {
    faults.watched = {_save / "preferences.db"};
    faults.staging = _save / "staging/";
    faults.stagedStart = "SQLite format 3";
    faults.log = folder.Path() / "calls";
    fs::remove(faults.log);
    const auto now = std::chrono::ceil<std::chrono::seconds>(platform.WallClock()).time_since_epoch().count();
    Testing::ChildProcess game(
        Testing::HeldToFileModesCommand(faults.Command(
            {Testing::ProgramPath("playtest"), "--data-dir", _save, "--now", std::to_string(now + 600 * step), "-"})),
        kScript);
    GameRun run;
    while (const auto line = game.ReadLine()) run.lines.push_back(Json::Parse(*line));
    run.status = game.Wait();
    run.log = game.Log();
    run.calls = Testing::FileCalls::Read(faults.log);
    return run;
  }

  const fs::path _save = folder.Path() / "played";
  std::vector<fs::path> _before;                     // the save as each step found it
  std::vector<std::vector<Save>> _savedBefore;       // what had completed by then
  std::vector<std::vector<std::string>> _rehearsed;  // the calls that each step made without a fault
};

TEST_P(PreferenceCrashes, NoStopAtAnyCallLosesACompletedSave) {
  const auto [comeback, fault] = GetParam();
  Rehearse();
  int stops = 0;
  for (int step = 0; step < kStoppedSteps && step <= _firstLoss.value_or(step); ++step) {
    const auto [stopped, losing] = StopAt(step, fault);
    stops += stopped;
    if (!losing.empty()) {
      fmt::print("{} ({}): {} of {} stops lose a save, at calls {}\n", kSteps[step].what, step + 1, losing.size(),
                 stopped, fmt::join(losing, " "));
    }
  }
  fmt::print("{} stops\n", stops);
  (void)log.TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(, PreferenceCrashes,
                         testing::Combine(testing::Values(Comeback::Sound, Comeback::SavedTo, Comeback::Damaged),
                                          testing::Values(FileFault::Kill, FileFault::Fail)),
                         [](const auto& info) {
                           return fmt::format("{}{}", EnumName(std::get<Comeback>(info.param)),
                                              EnumName(std::get<FileFault>(info.param)));
                         });

}  // namespace
}  // namespace Vantoly
