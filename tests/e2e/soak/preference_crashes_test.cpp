#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/stat.h>

#include <csignal>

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

// ---------------------------------------------------------------------------------------------------------------------
// What a copy of the preferences holds, read as a start would find it

/// A copy of the preferences: its history of saves, and every entry.
struct Park {
  SaveHistory history;
  PreferenceEntries entries;
};

[[nodiscard]] bool IsSameHistory(const SaveHistory& a, const SaveHistory& b) {
  return a.lines == b.lines && a.line == b.line && a.saves == b.saves;
}

/// Whether a copy with the history `holder` holds every save of one with the history `held`: each save counts one more
/// on the line it was made on, and only one copy goes on along a line.
[[nodiscard]] bool Holds(const SaveHistory& holder, const SaveHistory& held) {
  if (!held.line) return held.saves == 0;
  const auto followed = holder.lines.find(*held.line);
  return followed != holder.lines.end() && followed->second >= held.lines.at(*held.line);
}

/// The saves since the two histories parted, of each: the point where they parted is the furthest that both followed
/// one line. Nothing where they have no line in common.
[[nodiscard]] std::optional<std::pair<std::int64_t, std::int64_t>> SincePart(const SaveHistory& a,
                                                                             const SaveHistory& b) {
  std::optional<std::int64_t> parted;
  for (const auto& [line, count] : a.lines) {
    if (const auto other = b.lines.find(line); other != b.lines.end()) {
      parted = std::max(parted.value_or(0), std::min(count, other->second));
    }
  }
  if (!parted) return std::nullopt;
  return std::pair(a.saves - *parted, b.saves - *parted);
}

/// Each line by the end of its name, with the count of saves on it; the one that it is on is starred.
[[nodiscard]] std::string Described(const SaveHistory& history) {
  constexpr std::size_t kShown = 6;
  std::vector<std::string> lines;
  for (const auto& [line, count] : history.lines) {
    const std::string shown = line.size() > kShown ? line.substr(line.size() - kShown) : line;
    lines.push_back(fmt::format("{}{}:{}", line == history.line ? "*" : "", shown, count));
  }
  return lines.empty() ? fmt::format("no saves ({})", history.saves) : fmt::format("{}", fmt::join(lines, " "));
}

/// The keys whose values differ, the first few of them.
[[nodiscard]] std::string Difference(const PreferenceEntries& found, const PreferenceEntries& saved) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : saved) {
    if (const auto entry = found.find(key); entry == found.end() || entry->second != value) keys.push_back(key);
  }
  for (const auto& [key, value] : found) {
    if (!saved.contains(key)) keys.push_back(key);
  }
  const std::size_t differing = keys.size();
  if (keys.size() > 6) keys.resize(6);
  return fmt::format("{} of {} keys differ ({}{})", differing, saved.size(), fmt::join(keys, ", "),
                     differing > keys.size() ? ", ..." : "");
}

/// Opens a database where it is, which undoes what a crash left half done in it.
[[nodiscard]] std::optional<Park> OpenPark(const fs::path& file) {
  try {
    PreferenceDatabase database(file);
    return Park{database.History(), database.ReadAll()};
  } catch (const IoError&) {
    return std::nullopt;
  }
}

/// Reads the copy as a start would find it, from a copy of its bytes and its journal, so that undoing what a crash
/// left half done changes nothing on disk. A link is read where it leads. Nothing for a file that is missing, empty or
/// not a sound database.
[[nodiscard]] std::optional<Park> ReadPark(const fs::path& file, const fs::path& scratch) {
  std::error_code error;
  const fs::path real = fs::canonical(file, error);
  if (error || !is_regular_file(real, error) || fs::file_size(real, error) == 0) return std::nullopt;
  fs::create_directories(scratch);
  const fs::path copy = scratch / "copy";
  const fs::path journal = copy.string() + "-journal";
  fs::remove(journal);
  fs::copy_file(real, copy, fs::copy_options::overwrite_existing);
  if (fs::exists(real.string() + "-journal")) fs::copy_file(real.string() + "-journal", journal);
  return OpenPark(copy);
}

/// Whether the game keeps a copy of the preferences under this name: the database, its spare, or either of them set
/// aside by a start, as `preferences.db.damaged-2`. It is never to read, move or delete a file of any other name, such
/// as `preferences.db.bak` or `preferences.db.damaged-1`.
[[nodiscard]] bool IsGameName(std::string_view name) {
  constexpr std::string_view kDatabase = "preferences.db";
  if (!name.starts_with(kDatabase)) return false;
  name.remove_prefix(kDatabase.size());
  if (name.starts_with(".spare")) name.remove_prefix(std::string_view(".spare").size());
  if (name.empty()) return true;
  if (!name.starts_with('.')) return false;
  name.remove_prefix(1);
  for (const std::string_view why :
       {"damaged", "unreadable", "played-apart", "played-meanwhile", "newer", "replaced"}) {
    if (!name.starts_with(why)) continue;
    const std::string_view number = name.substr(why.size());
    if (number.empty()) return true;
    // a start numbers a name from 2 on, where the one before is taken
    const bool isCounted = number.size() > 1 && number[0] == '-' && number[1] != '0' && number != "-1" &&
                           number.find_first_not_of("0123456789", 1) == std::string_view::npos;
    if (isCounted) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------------------------------
// The sequences: what becomes of the save's files before each start

/// How the database is found once it can be read again, after the spare has stood in for it: as it was, saved to
/// once more without the spare (which raises its count of saves and adds no play), or that and damaged beyond page 1.
enum class Comeback { Sound, SavedTo, Damaged };
ENUM_NAMES(Comeback, Sound, SavedTo, Damaged)

constexpr std::size_t kPageBytes = 4096;

/// The save's files, as a befall finds them.
struct Scene {
  fs::path save;       // the data folder
  fs::path elsewhere;  // a folder of the player's own, beside it
  Comeback comeback = Comeback::Sound;
  std::vector<fs::path> written;  // what a befall saved to itself, which a copy may then hold

  [[nodiscard]] fs::path Database() const { return save / "preferences.db"; }
  [[nodiscard]] fs::path Spare() const { return save / "preferences.db.spare"; }
  [[nodiscard]] fs::path Linked() const { return elsewhere / "park.db"; }
};

void SetModes(const fs::path& file, fs::perms modes) {
  std::error_code ignored;
  if (is_regular_file(file, ignored)) fs::permissions(file, modes, ignored);
}

void MendModes(const Scene& scene) {
  for (const fs::path& folder : {scene.save, scene.elsewhere}) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      SetModes(entry.path(), fs::perms::owner_read | fs::perms::owner_write);
    }
  }
}

/// Keeps page 1, so that the file is still taken for a database, and spoils the rest of a file that is there.
void Damage(const fs::path& file) {
  const std::optional<std::string> bytes = Files::Read(file);
  if (!bytes || bytes->size() <= kPageBytes) return;  // as a stop before may leave it
  Files::WriteAtomically(file, bytes->substr(0, kPageBytes) + std::string(bytes->size() - kPageBytes, 'n'));
}

void Lose(const fs::path& file) {
  fs::remove(file);
  fs::remove(file.string() + "-journal");
}

/// What a step expects of the park that its start opens.
enum class Opens {
  /// No completed save that shares history with it has gone further along one of its lines, or further since they
  /// parted: a copy that carried the park on opens where it holds more saves since then.
  Newest,
  /// The database as the befall left it, where it is sound: it goes on, whatever a spare ahead of it holds.
  Database,
  /// Any: while a copy that may hold more cannot be read, an older park may open.
  Any,
};

/// Where the short form stops a step's start: the long form stops every step but the last at each call.
enum class ShortForm {
  Skips,
  /// at the first deletion of a journal, the commit of a save (or a journal left beside a copy), and the call after it
  AtFirstCommit,
  /// at each rename and each deletion of a copy before the first save: where the start moves the copies
  WhereCopiesMove,
};

/// Each start of a sequence follows something that became of the save's files.
struct Step {
  const char* what;
  void (*befall)(Scene& scene);
  Opens opens = Opens::Newest;
  ShortForm shortForm = ShortForm::Skips;
  /// Whether the befall itself loses the saves that only the files it harms held: those are not looked for after it.
  bool loses = false;
};

struct Sequence {
  const char* name;  // of the test
  std::vector<Step> steps;
};

void Nothing(Scene&) {}

void DatabaseCannotBeRead(Scene& scene) { SetModes(scene.Database(), fs::perms::none); }

void SpareCannotBeRead(Scene& scene) { SetModes(scene.Spare(), fs::perms::none); }

void DatabaseComesBack(Scene& scene) {
  SetModes(scene.Database(), fs::perms::owner_read | fs::perms::owner_write);
  if (scene.comeback == Comeback::Sound) return;
  PreferenceDatabase opened(scene.Database());
  const std::string key = CurrencyController::CURRENT_MONEY_SAVED_KEY;
  opened.Write({{key, opened.ReadAll().at(key)}});
  scene.written.push_back(scene.Database());
  if (scene.comeback == Comeback::Damaged) Damage(scene.Database());
}

void EveryModeIsMended(Scene& scene) { MendModes(scene); }

const Sequence kStandsIn{
    "StandsIn",
    {
        {"the database cannot be read", DatabaseCannotBeRead, Opens::Newest, ShortForm::AtFirstCommit},
        {"the spare is played in again", Nothing, Opens::Newest, ShortForm::AtFirstCommit},
        {"the database can be read again", DatabaseComesBack, Opens::Newest, ShortForm::AtFirstCommit},
        {"the spare cannot be read", SpareCannotBeRead, Opens::Database, ShortForm::AtFirstCommit},
        {"every mode is mended", EveryModeIsMended, Opens::Newest, ShortForm::AtFirstCommit},
        {"the game starts once more", Nothing},
    }};

/// While the database cannot be read, the spare carries the park on. As the database comes back, the spare cannot be
/// read, so the start sets it aside and the older park goes on; once it can be read again, it holds more saves since
/// they parted, and takes the database's place. When later, after the park has gone on, the database is damaged and its
/// spare lost, the copy that the start set aside with the most saves is all there is, and takes its place in turn.
const Sequence kSetAside{
    "SetAside",
    {
        {"the database cannot be read", DatabaseCannotBeRead},
        {"the spare is played in again", Nothing},
        {"the database can be read again and the spare cannot",
         [](Scene& scene) {
           SetModes(scene.Database(), fs::perms::owner_read | fs::perms::owner_write);
           SpareCannotBeRead(scene);
         },
         Opens::Database},
        {"the copy set aside can be read again", EveryModeIsMended, Opens::Newest, ShortForm::WhereCopiesMove},
        {"the park goes on", Nothing},
        {"the database is damaged and the spare lost",
         [](Scene& scene) {
           Damage(scene.Database());
           Lose(scene.Spare());
         },
         Opens::Newest, ShortForm::WhereCopiesMove, true},
        {"the game starts once more", Nothing},
    }};

/// Where no copy is sound, a new database is made, and the game starts anew.
const Sequence kNoneSound{"NoneSound",
                          {
                              {"the database and the spare are damaged",
                               [](Scene& scene) {
                                 Damage(scene.Database());
                                 Damage(scene.Spare());
                               },
                               Opens::Newest, ShortForm::WhereCopiesMove, true},
                              {"the game starts once more", Nothing, Opens::Database},
                          }};

/// The player keeps a copy of the database and later puts it back: the park put back goes on, and the saves made
/// since the copy are kept aside.
const Sequence kPutBack{
    "PutBack",
    {
        {"the player keeps a copy of the database",
         [](Scene& scene) {
           fs::copy_file(scene.Database(), scene.elsewhere / "preferences.db", fs::copy_options::overwrite_existing);
         }},
        {"the player puts the copy back",
         [](Scene& scene) {
           fs::copy_file(scene.elsewhere / "preferences.db", scene.Database(), fs::copy_options::overwrite_existing);
         },
         Opens::Database, ShortForm::WhereCopiesMove},
        {"the game starts once more", Nothing, Opens::Database},
    }};

/// The database is a link to a file outside the data folder, which every save, and every start, writes through.
const Sequence kLinked{
    "Linked",
    {
        {"the database is moved elsewhere and linked to",
         [](Scene& scene) {
           fs::rename(scene.Database(), scene.Linked());
           fs::create_symlink(scene.Linked(), scene.Database());
         }},
        {"the database cannot be read through its link",
         [](Scene& scene) { SetModes(scene.Linked(), fs::perms::none); }},
        {"the database can be read again through its link",
         [](Scene& scene) { SetModes(scene.Linked(), fs::perms::owner_read | fs::perms::owner_write); }, Opens::Newest,
         ShortForm::WhereCopiesMove},
        {"the game starts once more", Nothing},
    }};

/// While the database cannot be read and the spare is missing, a new park begins in the spare's place. Once the
/// database can be read again, the real park opens, and the new one is kept aside.
const Sequence kBegunApart{"BegunApart",
                           {
                               {"the database cannot be read and the spare is missing",
                                [](Scene& scene) {
                                  DatabaseCannotBeRead(scene);
                                  Lose(scene.Spare());
                                },
                                Opens::Any, ShortForm::WhereCopiesMove},
                               {"the spare cannot be read either", SpareCannotBeRead, Opens::Any},
                               {"every mode is mended", EveryModeIsMended, Opens::Database, ShortForm::WhereCopiesMove},
                               {"the game starts once more", Nothing, Opens::Database},
                           }};

// ---------------------------------------------------------------------------------------------------------------------
// One start, and what its saves left

/// Each start plays a little, leaves for a moment, which saves, and quits, which saves again. A new park begins with
/// the tutorial, which `start` plays through.
constexpr std::string_view kScript = "start\nstate\nautoplay 1\nstate\naway 1\nstate\nautoplay 1\nstate";

struct GameRun {
  int status = 0;
  std::vector<Json> lines;
  Testing::FileCalls calls;
  std::string log;
};

/// A save that completed: what it held, and where in the sequence it was made.
struct Save {
  Park park;
  std::string made;
};

/// What the saves of one run left: every park that a transaction committed, those of them whose saves completed, and
/// the park that the start opened, as the first transaction found it.
struct RunSaves {
  std::optional<Park> opened;
  std::vector<Park> committed;
  std::vector<Park> completed;
};

/// Whether a call was made: a kill comes before its call, and a failed call does nothing.
[[nodiscard]] bool IsMade(int number, const Testing::FileFaults& faults) {
  if (faults.stopAt == 0) return true;
  return faults.fault == FileFault::Kill ? number < faults.stopAt : number != faults.stopAt;
}

[[nodiscard]] std::string_view PathIn(std::string_view call) { return call.substr(call.find(' ') + 1); }

/// A transaction of the store begins where its journal is made and commits where the journal is deleted. A save
/// completes with its transaction and, where the store is the database, with a spare renamed into place after it.
[[nodiscard]] RunSaves ReadSaves(const std::vector<std::string>& calls, const Testing::FileFaults& faults,
                                 const Scene& scene, const fs::path& scratch) {
  constexpr std::string_view kJournal = "-journal";
  std::optional<std::string> store;
  for (const std::string& call : calls) {
    if (call.starts_with("create ") && call.ends_with(kJournal)) {
      const std::string_view journal = PathIn(call);
      store = std::string(journal.substr(0, journal.size() - kJournal.size()));
    }
  }
  RunSaves saves;
  if (!store) return saves;
  const std::string journal = *store + std::string(kJournal);
  std::error_code ignored;
  const bool hasSpare = fs::weakly_canonical(*store, ignored) == fs::weakly_canonical(scene.Database(), ignored);
  const std::string spareRename = fmt::format(" {}", scene.Spare().string());

  std::vector<int> begun;
  for (int number = 1; number <= std::ssize(calls); ++number) {
    if (calls[number - 1] == "create " + journal) begun.push_back(number);
  }
  for (std::size_t i = 0; i < begun.size(); ++i) {
    const int next = i + 1 < begun.size() ? begun[i + 1] : static_cast<int>(calls.size()) + 1;
    if (i == 0) saves.opened = OpenPark(Testing::FileCalls::Kept(faults.keep, begun[i]));
    int commit = 0;
    for (int number = begun[i] + 1; number < next && commit == 0; ++number) {
      if (calls[number - 1] == "unlink " + journal) commit = number;
    }
    const bool failedWithin = faults.fault == FileFault::Fail && faults.stopAt >= begun[i] && faults.stopAt <= commit;
    if (commit == 0 || !IsMade(commit, faults) || failedWithin) continue;
    const std::optional<Park> park =
        next <= std::ssize(calls) ? OpenPark(Testing::FileCalls::Kept(faults.keep, next)) : ReadPark(*store, scratch);
    if (!park) continue;
    saves.committed.push_back(*park);
    bool isComplete = !hasSpare;
    for (int number = commit + 1; number <= std::ssize(calls) && !isComplete; ++number) {
      isComplete = calls[number - 1].starts_with("rename ") && calls[number - 1].ends_with(spareRename) &&
                   IsMade(number, faults);
    }
    if (isComplete) saves.completed.push_back(*park);
  }
  return saves;
}

/// Each preference file as its kind, size, modes, time of change and link: what a start that changes nothing leaves.
[[nodiscard]] std::map<std::string, std::string> Fingerprint(const Scene& scene) {
  std::map<std::string, std::string> prints;
  for (const fs::path& folder : {scene.save, scene.elsewhere}) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (folder == scene.save && !name.starts_with("preferences.db")) continue;
      struct stat status{};
      if (lstat(entry.path().c_str(), &status) != 0) continue;
      std::error_code ignored;
      prints[entry.path().string()] =
          fmt::format("{} {} {:o} {}.{} {}", status.st_ino, status.st_size, status.st_mode, status.st_mtim.tv_sec,
                      status.st_mtim.tv_nsec, fs::read_symlink(entry.path(), ignored).string());
    }
  }
  return prints;
}

// ---------------------------------------------------------------------------------------------------------------------
// The test

/// What is known at a point of a sequence: every park that a save or a befall left, and the saves that completed.
struct Ledger {
  std::vector<Park> known;
  std::vector<Save> completed;
};

/// The sequence, how the database comes back in it, and the faults that stop it: the short form stops at both kinds in
/// one test, which rehearses the sequence once, and the long form at each in a test of its own, so that they run side
/// by side.
using Parameters = std::tuple<const Sequence*, Comeback, std::vector<FileFault>>;

/// The preferences go through a sequence of things that become of their files, and the game is stopped at each change
/// of them in turn, in every start: killed there, or with that call failing. However it went on from there, no save
/// that completed is lost: each is in the park that a later start opens, or in a copy kept aside under a name the game
/// gives, entry for entry; and each copy holds what a save made, not a mix of two. The park that opens is the one that
/// the step expects; each copy set aside is named in the log; a refused start changes nothing; a link stays a link; and
/// no file of another name is touched.
class PreferenceCrashes : public Testing::PlayedSaveTest, public testing::WithParamInterface<Parameters> {
 protected:
  void SetUp() override {
    PlayAndKeepSave();
    fs::create_directories(_scene.elsewhere);
    RestoreSave(_scene.save);
    // a player's own copy, which the game never reads, moves or deletes
    fs::copy_file(_scene.Database(), _scene.save / "preferences.db.bak");
    _bak = Files::Read(_scene.save / "preferences.db.bak").value();
    // money enough to buy a good deal at every start, in both copies, as a save leaves them
    PreferenceDatabase(_scene.Database())
        .Write({{std::string(CurrencyController::CURRENT_MONEY_SAVED_KEY), (nextAscendCost / 100).ToString()}});
    Files::WriteAtomically(_scene.Spare(), Files::Read(_scene.Database()).value());
    _initial.known.push_back({});  // a new database holds nothing
    _initial.known.push_back(ReadPark(_scene.Database(), _scratch).value());
  }

  [[nodiscard]] const Sequence& Steps() const { return *std::get<const Sequence*>(GetParam()); }

  /// Plays the whole sequence without a fault, keeping the files as each step found them and what each completed.
  void Rehearse() {
    Ledger ledger = _initial;
    for (int step = 0; step < std::ssize(Steps().steps); ++step) {
      _before.emplace_back(folder.Path() / fmt::format("before-{}", step));
      fs::copy(_world, _before.back(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
      _ledgerBefore.push_back(ledger);
      const Outcome outcome = GoOn(step, {}, ledger, "the sequence without a fault", !_firstLoss);
      _rehearsed.push_back(outcome.calls);
      if (outcome.hasLost && !_firstLoss) _firstLoss = step;
    }
  }

  /// Where the sequence lost a save without a fault. Stops after that show the same loss again.
  std::optional<int> _firstLoss;

  /// Stops the step at each call in turn, until it runs to its end, and goes on with the sequence after each stop
  /// until a check fails. The short form stops only at the calls that the step's `ShortForm` picks. Answers the calls
  /// at which it was stopped, and those after which a check failed.
  std::pair<int, std::vector<int>> StopAt(int step, FileFault fault) {
    const std::vector<int> chosen = Chosen(_rehearsed[step], Steps().steps[step].shortForm);
    int stops = 0;
    std::vector<int> losing;
    for (std::size_t turn = 0; Testing::IsSoak() || turn < chosen.size(); ++turn) {
      const int at = Testing::IsSoak() ? static_cast<int>(turn) + 1 : chosen[turn];
      remove_all(_world);
      fs::copy(_before[step], _world, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
      Ledger ledger = _ledgerBefore[step];
      const Outcome stopped = GoOn(step, {.stopAt = at, .fault = fault}, ledger);
      if (!stopped.stoppedAt) break;  // it ran to its end
      ++stops;
      const std::string where = fmt::format("{} ({}) stopped by a {} at call {}, {}", Steps().steps[step].what,
                                            step + 1, EnumName(fault), at, *stopped.stoppedAt);
      bool hasLost = stopped.hasLost;
      for (int next = step + 1; next < std::ssize(Steps().steps) && !hasLost; ++next) {
        hasLost = GoOn(next, {}, ledger, where).hasLost;
      }
      if (hasLost) losing.push_back(at);
    }
    return {stops, losing};
  }

  /// Prints how often each check failed, beyond the first of each that was reported in full.
  void Summarise() const {
    for (const auto& [check, count] : _failures) fmt::print("{}x {}\n", count, check);
  }

 private:
  struct Outcome {
    std::optional<std::string> stoppedAt;  // the call
    bool hasLost = false;
    std::vector<std::string> calls;
  };

  /// The calls of the step, as it ran without a fault, that the short form stops at.
  static std::vector<int> Chosen(const std::vector<std::string>& calls, ShortForm shortForm) {
    const auto isJournal = [](const std::string& call, std::string_view what) {
      return call.starts_with(what) && call.ends_with("-journal");
    };
    std::vector<int> chosen;
    for (int number = 1; number <= std::ssize(calls); ++number) {
      const std::string& call = calls[number - 1];
      if (shortForm == ShortForm::AtFirstCommit) {
        if (isJournal(call, "unlink ")) return {number, number + 1};
      } else if (shortForm == ShortForm::WhereCopiesMove) {
        if (isJournal(call, "create ")) break;
        if (call.starts_with("rename ") || (call.starts_with("unlink ") && !call.ends_with("-journal"))) {
          chosen.push_back(number);
        }
      }
    }
    return chosen;
  }

  /// Reports a failed check in full the first time it fails at that step, and counts it each time.
  void Fail(bool reports, const std::string& check, const std::string& message) {
    if (!reports) return;
    if (_failures[check]++ == 0) ADD_FAILURE() << message;
  }

  /// Runs one step: `befall`s the files, starts the game with the faults, checks what the start did with the copies,
  /// and adds the parks that its saves left.
  Outcome GoOn(int step, Testing::FileFaults faults, Ledger& ledger,
               const std::string& after = "the sequence without a fault", bool reports = true) {
    const Step& does = Steps().steps[step];
    const std::string made = fmt::format("{} ({}), after {}", does.what, step + 1, after);
    const std::string at = fmt::format("{} ({})", does.what, step + 1);
    _scene.written.clear();
    does.befall(_scene);
    for (const fs::path& file : _scene.written) {
      if (auto park = ReadPark(file, _scratch)) ledger.known.push_back(std::move(*park));
    }
    if (does.loses) Forget(ledger);
    const std::optional<Park> database = ReadPark(_scene.Database(), _scratch);
    const bool cannotRead = CannotRead();
    const auto found = Fingerprint(_scene);
    const std::vector<fs::path> asideBefore = AsideNames();

    Prepare(faults);
    const GameRun run = Start(step, faults);
    const int calls = std::ssize(run.calls.calls);
    const bool isStopped = faults.stopAt != 0 && faults.stopAt <= calls;
    const bool isKilled = isStopped && faults.fault == FileFault::Kill;
    const bool hasNoPark = run.status != 0 && run.lines.empty() && !isKilled;
    Outcome outcome{.calls = run.calls.calls};
    if (isStopped) outcome.stoppedAt = run.calls.calls[faults.stopAt - 1];
    const auto fails = [&](const std::string& check, const std::string& message, bool loses = true) {
      Fail(reports, fmt::format("{} at {}", check, at), message);
      outcome.hasLost |= loses;
    };

    if (isKilled) EXPECT_EQ(run.status, 128 + SIGKILL) << run.log;
    // A start may be refused while a copy that may hold all cannot be read, and a failed call may stop one.
    if (!isStopped && run.status != 0 && !(hasNoPark && cannotRead)) {
      fails("no park", fmt::format("The start at {} did not get to the park that it had:\n{}", made, run.log));
    }
    if (hasNoPark && !ChangedBefore(run.calls.calls, faults) && Fingerprint(_scene) != found) {
      fails("a refused start changed the files",
            fmt::format("The start at {} was refused, and changed the files:\n{}", made, run.log), false);
    }
    CheckOtherNames(run, made, fails);
    for (const fs::path& aside : AsideNames()) {
      if (std::ranges::find(asideBefore, aside) != asideBefore.end() ||
          run.log.find(aside.string()) != std::string::npos) {
        continue;
      }
      fails("a copy set aside unnamed",
            fmt::format("The start at {} set aside {} with no line in the log that names it:\n{}", made, aside.string(),
                        run.log),
            false);
    }
    if (&Steps() == &kLinked &&
        !(is_symlink(_scene.Database()) && read_symlink(_scene.Database()) == _scene.Linked())) {
      fails(
          "the link",
          fmt::format("After the start at {}, the database is no longer a link to {}.", made, _scene.Linked().string()),
          false);
    }

    const RunSaves saves = ReadSaves(run.calls.calls, faults, _scene, _scratch);
    for (const Park& park : saves.committed) Know(park, ledger, made, fails);
    if (saves.opened) {
      CheckKnown(*saves.opened, "the park opened", ledger, made, fails);
      CheckOpened(*saves.opened, does.opens, database, ledger, made, fails);
    }
    const std::vector<std::pair<fs::path, Park>> copies = Copies();
    for (const auto& [file, park] : copies) CheckKnown(park, file.filename().string(), ledger, made, fails);
    for (const Save& save : ledger.completed) {
      const bool isHeld =
          (saves.opened && Holds(saves.opened->history, save.park.history)) ||
          std::ranges::any_of(copies, [&](const auto& copy) { return Holds(copy.second.history, save.park.history); });
      if (!isHeld) {
        std::vector<std::string> held;
        for (const auto& [file, park] : copies) {
          held.push_back(fmt::format("{} ({})", file.filename().string(), Described(park.history)));
        }
        fails("a save lost",
              fmt::format("After the start at {}, no copy holds the save made at {} ({}). The copies: {}", made,
                          save.made, Described(save.park.history), fmt::join(held, ", ")));
      }
    }
    for (std::size_t i = 0; i < saves.completed.size(); ++i) {
      ledger.completed.push_back({saves.completed[i], fmt::format("{}, save {} of its start", made, i + 1)});
    }
    return outcome;
  }

  /// Keeps only the saves that some copy still holds, after a befall that harmed the files.
  void Forget(Ledger& ledger) const {
    const std::vector<std::pair<fs::path, Park>> copies = Copies();
    std::erase_if(ledger.completed, [&](const Save& save) {
      return std::ranges::none_of(copies,
                                  [&](const auto& copy) { return Holds(copy.second.history, save.park.history); });
    });
  }

  /// Whether a copy under a name of the game's cannot be read, as the game is held to the files' modes.
  [[nodiscard]] bool CannotRead() const {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(_scene.save)) {
      if (!IsGameName(entry.path().filename().string())) continue;
      const fs::perms modes = fs::status(entry.path(), ignored).permissions();
      if ((modes & fs::perms::owner_read) == fs::perms::none) return true;
    }
    return false;
  }

  /// Whether a call before the failed one changed a file in place, rather than one being staged.
  [[nodiscard]] bool ChangedBefore(const std::vector<std::string>& calls, const Testing::FileFaults& faults) const {
    const std::string staging = (_scene.save / "staging").string();
    const int last = faults.stopAt == 0 ? std::ssize(calls) : faults.stopAt - 1;
    for (int number = 1; number <= last && number <= std::ssize(calls); ++number) {
      const std::string& call = calls[number - 1];
      if (call.starts_with("rename ") || call.starts_with("link ") || !PathIn(call).starts_with(staging)) return true;
    }
    return false;
  }

  /// The player's own copy is never read, changed, moved or deleted.
  void CheckOtherNames(const GameRun& run, const std::string& made, const auto& fails) const {
    const std::string bak = (_scene.save / "preferences.db.bak").string();
    const auto names = [&](const std::string& call) { return call.find(bak) != std::string::npos; };
    if (std::ranges::any_of(run.calls.opened, names) || std::ranges::any_of(run.calls.calls, names)) {
      fails("another name", fmt::format("The start at {} opened or changed {}.", made, bak), false);
    }
    if (Files::Read(bak) != _bak) {
      fails("another name", fmt::format("After the start at {}, {} is not as it was.", made, bak), false);
    }
  }

  /// A park that a save left. Only one copy goes on along a line, so no two saves leave one history.
  void Know(const Park& park, Ledger& ledger, const std::string& made, const auto& fails) const {
    for (const Park& known : ledger.known) {
      if (!IsSameHistory(known.history, park.history) || known.entries == park.entries) continue;
      fails("one history, two parks",
            fmt::format("At {}, a save left {} with other entries than an earlier one with that history: {}.", made,
                        Described(park.history), Difference(park.entries, known.entries)));
    }
    ledger.known.push_back(park);
  }

  /// Each copy holds what one save left, entry for entry, not a mix of two.
  void CheckKnown(const Park& park, const std::string& what, const Ledger& ledger, const std::string& made,
                  const auto& fails) const {
    const Park* nearest = nullptr;
    for (const Park& known : ledger.known) {
      if (!IsSameHistory(known.history, park.history)) continue;
      if (known.entries == park.entries) return;
      nearest = &known;
    }
    fails("a copy no save left",
          fmt::format("After the start at {}, {} holds {}, which no save left{}.", made, what, Described(park.history),
                      nearest != nullptr
                          ? ": the save with that history differs, " + Difference(park.entries, nearest->entries)
                          : ""));
  }

  void CheckOpened(const Park& opened, Opens opens, const std::optional<Park>& database, const Ledger& ledger,
                   const std::string& made, const auto& fails) const {
    if (opens == Opens::Any || (opens == Opens::Database && !database)) return;
    if (opens == Opens::Database) {
      if (!IsSameHistory(opened.history, database->history)) {
        fails("not the database", fmt::format("The start at {} opened {}, where the database holds {}.", made,
                                              Described(opened.history), Described(database->history)));
      }
      return;
    }
    for (const Save& save : ledger.completed) {
      const auto since = SincePart(save.park.history, opened.history);
      if (!since || Holds(opened.history, save.park.history) || since->first <= since->second) continue;
      fails("an older park", fmt::format("The start at {} opened {}, which lacks the save made at {} ({}): {} saves "
                                         "since they parted, where it holds {}.",
                                         made, Described(opened.history), save.made, Described(save.park.history),
                                         since->first, since->second));
      return;
    }
  }

  /// The copies that starts have set aside, under the names that the game gives them.
  [[nodiscard]] std::vector<fs::path> AsideNames() const {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(_scene.save)) {
      const fs::path& file = entry.path();
      if (IsGameName(file.filename().string()) && file != _scene.Database() && file != _scene.Spare()) {
        names.push_back(file);
      }
    }
    return names;
  }

  /// Every sound copy under a name of the game's.
  [[nodiscard]] std::vector<std::pair<fs::path, Park>> Copies() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(_scene.save)) {
      if (IsGameName(entry.path().filename().string())) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    std::vector<std::pair<fs::path, Park>> copies;
    for (const fs::path& file : files) {
      if (auto park = ReadPark(file, _scratch)) copies.emplace_back(file, std::move(*park));
    }
    return copies;
  }

  /// Every preference file is watched, and where the database links to.
  void Prepare(Testing::FileFaults& faults) const {
    faults.watched = {_scene.Database()};
    faults.staging = _scene.save / "staging/";
    faults.stagedStart = "SQLite format 3";
    faults.log = folder.Path() / "calls";
    faults.keep = folder.Path() / "kept";
    fs::remove(faults.log);
    fs::remove_all(faults.keep);
    fs::create_directories(faults.keep);
  }

  GameRun Start(int step, const Testing::FileFaults& faults) {
    const auto now = std::chrono::ceil<std::chrono::seconds>(platform.WallClock()).time_since_epoch().count();
    Testing::ChildProcess game(
        Testing::HeldToFileModesCommand(faults.Command({Testing::ProgramPath("playtest"), "--data-dir", _scene.save,
                                                        "--now", std::to_string(now + 600 * step), "-"})),
        kScript);
    GameRun run;
    while (const auto line = game.ReadLine()) run.lines.push_back(Json::Parse(*line));
    run.status = game.Wait();
    run.log = game.Log();
    run.calls = Testing::FileCalls::Read(faults.log);
    return run;
  }

  const fs::path _world = folder.Path() / "world";
  Scene _scene{
      .save = _world / "played", .elsewhere = _world / "elsewhere", .comeback = std::get<Comeback>(GetParam())};
  const fs::path _scratch = folder.Path() / "scratch";
  std::string _bak;
  Ledger _initial;
  std::vector<fs::path> _before;                     // the files as each step found them
  std::vector<Ledger> _ledgerBefore;                 // what was known by then
  std::vector<std::vector<std::string>> _rehearsed;  // the calls that each step made without a fault
  std::map<std::string, int> _failures;
};

TEST_P(PreferenceCrashes, NoStopAtAnyCallLosesACompletedSave) {
  Rehearse();
  for (const FileFault fault : std::get<std::vector<FileFault>>(GetParam())) {
    int stops = 0;
    for (int step = 0; step + 1 < std::ssize(Steps().steps) && step <= _firstLoss.value_or(step); ++step) {
      const auto [stopped, losing] = StopAt(step, fault);
      stops += stopped;
      if (!losing.empty()) {
        fmt::print("{} ({}): {} of {} stops by a {} fail a check, at calls {}\n", Steps().steps[step].what, step + 1,
                   losing.size(), stopped, EnumName(fault), fmt::join(losing, " "));
      }
    }
    fmt::print("{} stops by a {}\n", stops, EnumName(fault));
  }
  Summarise();
  (void)log.TakeErrors();
}

/// The sequence that the spare stands in for goes on from each way the database may come back.
[[nodiscard]] std::vector<Parameters> AllParameters() {
  std::vector<std::vector<FileFault>> faults{{FileFault::Kill, FileFault::Fail}};
  if (Testing::IsSoak()) faults = {{FileFault::Kill}, {FileFault::Fail}};
  std::vector<Parameters> all;
  for (const std::vector<FileFault>& each : faults) {
    for (const Comeback comeback : {Comeback::Sound, Comeback::SavedTo, Comeback::Damaged}) {
      all.emplace_back(&kStandsIn, comeback, each);
    }
    for (const Sequence* sequence : {&kSetAside, &kNoneSound, &kPutBack, &kLinked, &kBegunApart}) {
      all.emplace_back(sequence, Comeback::Sound, each);
    }
  }
  return all;
}

[[nodiscard]] std::string NameOf(const Parameters& parameters) {
  const auto& [sequence, comeback, faults] = parameters;
  return fmt::format("{}{}{}", sequence->name, sequence == &kStandsIn ? EnumName(comeback) : "",
                     faults.size() == 1 ? EnumName(faults.front()) : "");
}

void PrintTo(const Parameters& parameters, std::ostream* out) { *out << NameOf(parameters); }

INSTANTIATE_TEST_SUITE_P(, PreferenceCrashes, testing::ValuesIn(AllParameters()),
                         [](const testing::TestParamInfo<Parameters>& info) { return NameOf(info.param); });

}  // namespace
}  // namespace Vantoly
