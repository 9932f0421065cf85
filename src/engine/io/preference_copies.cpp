#include "engine/io/preference_copies.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/io/file_descriptor.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Course = SaveHistory::Course;

/// Why a start sets a copy aside, which ends the name that it keeps it under. Only files under these names are looked
/// at again; an earlier version gave the last one.
constexpr std::array<std::string_view, 6> kReasons{"damaged", "unreadable", "played-apart",
                                                   "newer",   "replaced",   "played-meanwhile"};

/// What a start finds in a file that may hold the preferences.
enum class Finding { Missing, Empty, Unreadable, Damaged, Sound };

/// A file that may hold the preferences, as a start finds it.
struct Copy {
  fs::path file;
  Finding finding = Finding::Missing;
  std::string trouble;                           // why one that cannot be used cannot
  std::unique_ptr<PreferenceDatabase> database;  // of the database and the spare, where sound, until the start decides
  PreferenceEntries entries;
  SaveHistory history;
  /// Set aside because it could not be read: whether it holds more than the database is seen once it can be.
  bool isUndecided = false;
  fs::path origin;  // the database or the spare, whose name a copy set aside begins with

  [[nodiscard]] bool IsSound() const { return finding == Finding::Sound; }
  [[nodiscard]] bool IsMissing() const { return finding == Finding::Missing || finding == Finding::Empty; }
  [[nodiscard]] bool HoldsSomething() const { return IsSound() && !entries.empty(); }
  /// Unlike a database just made, it has been saved to or holds something.
  [[nodiscard]] bool IsUsed() const { return IsSound() && (!entries.empty() || history.line); }
  /// Of sound copies, the one that weighs more holds more saves, or as many and entries.
  [[nodiscard]] std::pair<std::int64_t, bool> Weight() const { return {history.saves, !entries.empty()}; }
  /// How this copy stands to another sound one. One that holds nothing, or just what the other holds, is within it.
  [[nodiscard]] SaveHistory::Comparison CompareWith(const Copy& other) const {
    if (entries.empty() || entries == other.entries) return {};
    return history.Compare(other.history);
  }
};

/// Whether the file's name is one that a start gives a copy that it sets aside: the database's or the spare's, a
/// reason, and a number where that name was taken.
bool IsAsideName(std::string_view name, std::string_view database) {
  if (!name.starts_with(database) || !name.substr(database.size()).starts_with('.')) return false;
  name.remove_prefix(database.size() + 1);
  if (name.starts_with("spare.")) name.remove_prefix(std::string_view("spare.").size());
  if (const auto dash = name.rfind('-'); dash != std::string_view::npos && dash + 1 < name.size() &&
                                         name.find_first_not_of("0123456789", dash + 1) == std::string_view::npos) {
    name = name.substr(0, dash);
  }
  return std::ranges::find(kReasons, name) != kReasons.end();
}

/// Reading what is not a file, as a pipe or a device that a link leads to, may never end. A folder fails to read.
bool IsNeitherFileNorFolder(const fs::path& file) {
  std::error_code ignored;
  const fs::file_status status = fs::status(file, ignored);
  return exists(status) && !is_regular_file(status) && !is_directory(status);
}

/// Opening it with the database undoes what a crash left half done, so that what it holds is what its last whole save
/// left.
Copy Look(fs::path file) {
  Copy copy{.file = std::move(file)};
  try {
    if (IsNeitherFileNorFolder(copy.file)) throw IoError(fmt::format("Cannot read {}: not a file", copy.file.string()));
    const std::optional<std::string> bytes = Files::Read(copy.file);
    if (!bytes) return copy;
    if (bytes->empty()) {
      copy.finding = Finding::Empty;
      return copy;
    }
    copy.database = std::make_unique<PreferenceDatabase>(copy.file);
    copy.entries = copy.database->ReadAll();
    copy.history = copy.database->History();
    copy.finding = Finding::Sound;
  } catch (const DamagedDatabaseError& error) {
    copy.finding = Finding::Damaged;
    copy.trouble = error.what();
  } catch (const IoError& error) {
    copy.finding = Finding::Unreadable;
    copy.trouble = error.what();
  }
  if (!copy.IsSound()) copy.database.reset();
  return copy;
}

/// A database that is a link is written where the link leads, and the link is kept.
fs::path WhereItLeads(const fs::path& file) {
  constexpr int kMostLinks = 40;
  fs::path place = file;
  std::error_code error;
  for (int links = 0; links < kMostLinks && is_symlink(place, error); ++links) {
    const fs::path target = read_symlink(place, error);
    if (error) break;
    place = target.is_absolute() ? target : place.parent_path() / target;
  }
  return place;
}

/// The store takes every save, so a start that could not write it stops before it changes anything.
void CheckCanWrite(const fs::path& file) {
  const FileDescriptor opened(open(file.c_str(), O_RDWR | O_CLOEXEC));
  if (!opened.IsOpen()) ThrowLastIoError("open", file);
}

/// A copy that a start moves out of the way, and why: which is also the end of the name it is kept under.
struct SetAside {
  Copy* copy;
  std::string_view why;
};

/// One start's look at the copies, and what it does with them.
class PreferencesStart {
 public:
  PreferencesStart(const fs::path& database, fs::path stagingFolder);

  OpenedPreferences Open();

 private:
  void RefuseWhereTheSpareMayHoldAll() const;
  [[nodiscard]] std::string DatabaseTrouble() const;
  /// Whether a database that is missing was there before, as a copy beside it shows, or one that is empty.
  [[nodiscard]] bool WasThere() const;
  [[nodiscard]] Copy* Base();
  [[nodiscard]] Copy* CarriedOnFrom(const Copy& base);
  [[nodiscard]] std::vector<SetAside> WhatToSetAside();
  [[nodiscard]] static bool IsKeptIn(const std::vector<const Copy*>& kept, const Copy& copy);
  [[nodiscard]] std::optional<Files::StagedFile> Stage();
  [[nodiscard]] bool IsACopyFurtherAlong() const;
  [[nodiscard]] std::string Outcome() const;
  void Move(const SetAside& setAside) const;
  [[nodiscard]] std::string WhatItHolds(const SetAside& setAside, const fs::path& aside) const;
  [[nodiscard]] fs::path PutInPlace(std::optional<Files::StagedFile> staged);
  void SayWhereThePreferencesAre(const fs::path& store) const;

  Copy _database;
  Copy _spare;
  std::vector<Copy> _aside;  // by earlier starts, in the order of their names
  fs::path _stagingFolder;
  Copy* _opened = nullptr;  // the copy that the start opens: none where it makes a new one
  Copy* _place = nullptr;   // which the store is to be: the database's, unless it cannot be read
  fs::path _store;          // the opened copy itself, where it cannot be put in place
  std::string _bytes;       // of the opened copy, where they are put in place
};

PreferencesStart::PreferencesStart(const fs::path& database, fs::path stagingFolder)
    : _database(Look(database)), _spare(Look(database.string() + ".spare")), _stagingFolder(std::move(stagingFolder)) {
  _spare.isUndecided = true;
  const std::string name = database.filename().string();
  std::vector<fs::path> aside;
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(database.parent_path(), ignored)) {
    if (IsAsideName(entry.path().filename().string(), name)) aside.push_back(entry.path());
  }
  std::ranges::sort(aside);
  // None is held open, so that each of many costs little more than its reading.
  _aside.reserve(aside.size());
  for (fs::path& file : aside) {
    Copy& copy = _aside.emplace_back(Look(std::move(file)));
    copy.database.reset();
    const std::string tail = copy.file.filename().string().substr(name.size());
    copy.origin = tail.starts_with(".spare.") ? _spare.file : _database.file;
    copy.isUndecided = tail.find(".unreadable") != std::string::npos;
  }
}

OpenedPreferences PreferencesStart::Open() {
  RefuseWhereTheSpareMayHoldAll();
  Copy* const base = Base();
  _opened = base != nullptr ? CarriedOnFrom(*base) : nullptr;
  if (_opened == nullptr) _opened = base;
  _place = _database.finding == Finding::Unreadable ? &_spare : &_database;
  if (_opened == _place) CheckCanWrite(_place->file);
  std::optional<Files::StagedFile> staged = Stage();  // the last that may refuse the start
  const std::vector<SetAside> setAside = WhatToSetAside();

  for (Copy* copy : {&_database, &_spare}) {
    if (copy != _opened) copy->database.reset();
  }
  for (const SetAside& each : setAside) Move(each);
  if (_spare.IsMissing()) Files::Delete(_spare.file.string() + "-journal");  // of a file that is gone
  if (_database.IsMissing() && WasThere()) {
    Log::Error(fmt::format("{} is missing or empty. {}", _database.file.string(), Outcome()));
  }
  const fs::path store = PutInPlace(std::move(staged));
  SayWhereThePreferencesAre(store);

  OpenedPreferences opened;
  if (_opened != nullptr && _opened->database && store == _opened->file) {
    opened.database = std::move(_opened->database);
  } else {
    opened.database = std::make_unique<PreferenceDatabase>(store);
  }
  opened.entries = _opened != nullptr ? std::move(_opened->entries) : opened.database->ReadAll();
  if (store != _database.file) {
    opened.newLine = PreferenceDatabase::NewLine::StandingIn;
  } else {
    opened.spareFile = _spare.file;
    // Along a line that a copy has gone further on, a count no longer tells which of the two holds which saves.
    if (IsACopyFurtherAlong()) opened.newLine = PreferenceDatabase::NewLine::OfItsOwn;
  }
  return opened;
}

/// A spare that cannot be read may hold all that is saved, and the game does not start without it unless the database
/// holds something. What is not a file holds nothing.
void PreferencesStart::RefuseWhereTheSpareMayHoldAll() const {
  std::error_code ignored;
  if (_spare.finding != Finding::Unreadable || !is_regular_file(_spare.file, ignored) || _database.HoldsSomething()) {
    return;
  }
  throw IoError(fmt::format("{} {}, and it may hold all that is saved: the game can start once it can be read.",
                            DatabaseTrouble(), _spare.trouble));
}

std::string PreferencesStart::DatabaseTrouble() const {
  if (_database.IsMissing()) return fmt::format("{} is missing or empty.", _database.file.string());
  if (_database.IsSound()) return fmt::format("{} holds nothing.", _database.file.string());
  return _database.trouble + ".";
}

bool PreferencesStart::WasThere() const {
  return _database.finding == Finding::Empty || _spare.finding != Finding::Missing || !_aside.empty();
}

/// The database, where it is sound and not just made; failing that the spare, and where the database is not there to be
/// mended, the copy set aside that holds the most saves.
Copy* PreferencesStart::Base() {
  if (_database.IsUsed()) return &_database;
  if (_spare.IsUsed()) return &_spare;
  Copy* most = nullptr;
  for (Copy& copy : _aside) {
    if (copy.HoldsSomething() && (most == nullptr || copy.Weight() > most->Weight())) most = &copy;
  }
  if (most != nullptr && _database.finding != Finding::Unreadable) return most;
  if (_database.IsSound()) return &_database;
  return _spare.IsSound() ? &_spare : nullptr;
}

/// A copy carried the park on where it stood in for the database, and has since saved more than the other on a line of
/// its own. Of two that did, the one that saved more goes on.
Copy* PreferencesStart::CarriedOnFrom(const Copy& base) {
  Copy* carrier = nullptr;
  std::int64_t most = 0;
  const auto consider = [&](Copy& copy) {
    if (&copy == &base || !copy.isUndecided || !copy.HoldsSomething() || !copy.history.HasStoodIn()) return;
    const SaveHistory::Comparison comparison = copy.CompareWith(base);
    if (comparison.course == Course::Parted && comparison.isOnALineOfItsOwn &&
        comparison.savesSince > comparison.otherSavesSince && comparison.savesSince > most) {
      carrier = &copy;
      most = comparison.savesSince;
    }
  };
  consider(_spare);
  for (Copy& copy : _aside) consider(copy);
  return carrier;
}

/// The database and the spare are written over, unless they are set aside first: a damaged one, a spare that cannot be
/// read, and a sound one that holds what no copy kept holds. A copy set aside because it could not be read is moved
/// to a name that says what it holds once it can be, unless it holds nothing more. A database that cannot be read is
/// left in its place.
std::vector<SetAside> PreferencesStart::WhatToSetAside() {
  std::vector<const Copy*> kept{_opened};  // what stays on disk
  for (const Copy& copy : _aside) kept.push_back(&copy);
  std::vector<SetAside> setAside;
  const auto add = [&](Copy& copy, std::string_view why) {
    setAside.push_back({&copy, why});
    kept.push_back(&copy);
  };
  for (Copy* copy : {&_database, &_spare}) {
    if (copy == _opened) continue;
    switch (copy->finding) {
      case Finding::Missing:
      case Finding::Empty: break;
      case Finding::Unreadable:
        if (copy == &_spare) add(*copy, "unreadable");
        break;
      case Finding::Damaged: add(*copy, "damaged"); break;
      case Finding::Sound: {
        if (copy == _place && !_store.empty()) break;  // which stays as it is while there is no room to replace it
        // The spare is the game's own copy, and its history tells what it holds; the database may have been written
        // by something else, and is kept unless a copy holds just what it does.
        const Course course = copy->CompareWith(*_opened).course;
        if (IsKeptIn(kept, *copy) || (copy == &_spare && course == Course::Within)) break;
        add(*copy, course == Course::Ahead ? "newer" : course == Course::Within ? "replaced" : "played-apart");
        break;
      }
    }
  }
  for (Copy& copy : _aside) {
    if (_opened == nullptr || &copy == _opened || !copy.isUndecided || !copy.IsSound()) continue;
    const Course course = copy.CompareWith(*_opened).course;
    if (course != Course::Within) setAside.push_back({&copy, course == Course::Ahead ? "newer" : "played-apart"});
  }
  return setAside;
}

/// Whether a copy that stays on disk holds just what this one does.
bool PreferencesStart::IsKeptIn(const std::vector<const Copy*>& kept, const Copy& copy) {
  if (copy.entries.empty()) return true;
  return std::ranges::any_of(kept, [&](const Copy* other) {
    return other != &copy && other != nullptr && other->IsSound() && other->entries == copy.entries;
  });
}

/// The opened copy is written beside the place that it is to take, or a new database where there is none. Where that
/// cannot be, the copy goes on where it is; with no copy the start cannot go on, and has changed nothing.
std::optional<Files::StagedFile> PreferencesStart::Stage() {
  if (_opened == _place) return std::nullopt;
  if (_opened != nullptr) {
    // a copy set aside was closed once it was read
    if (!_opened->database) _opened->database = std::make_unique<PreferenceDatabase>(_opened->file);
    _bytes = _opened->database->Snapshot();
  } else {
    _bytes = PreferenceDatabase::Empty();
  }
  const fs::path target = WhereItLeads(_place->file);
  try {
    return Files::StagedFile(target, _bytes, target == _place->file ? _stagingFolder : fs::path());
  } catch (const IoError& error) {
    if (_opened == nullptr) throw;
    Log::Error(
        fmt::format("{}. The preferences are kept in {} until it can be.", error.what(), _opened->file.string()));
    _store = _opened->file;
    return std::nullopt;
  }
}

/// As a copy that the player put back is behind the spare that it replaced, which is kept.
bool PreferencesStart::IsACopyFurtherAlong() const {
  if (_opened == nullptr) return false;
  const auto isAhead = [&](const Copy& copy) {
    return &copy != _opened && copy.IsSound() && copy.CompareWith(*_opened).course == Course::Ahead;
  };
  return isAhead(_spare) || std::ranges::any_of(_aside, isAhead);
}

std::string PreferencesStart::Outcome() const {
  if (_opened != nullptr && !_opened->entries.empty()) {
    return fmt::format("The preferences are restored from {}.", _opened->file.string());
  }
  return "There is no sound copy, so the preferences start empty.";
}

/// The line comes first, so that no crash can set a copy aside unnamed.
void PreferencesStart::Move(const SetAside& setAside) const {
  const Copy& copy = *setAside.copy;
  const fs::path origin = copy.origin.empty() ? copy.file : copy.origin;
  const fs::path aside = PreferenceDatabase::AsideName(origin, setAside.why);
  // What a copy that stood in replaces is only older, and is kept for fear of a change that its history does not show.
  (setAside.why == "replaced" ? Log::Warning : Log::Error)(WhatItHolds(setAside, aside));
  PreferenceDatabase::MoveAside(copy.file, aside, _stagingFolder);
}

std::string PreferencesStart::WhatItHolds(const SetAside& setAside, const fs::path& aside) const {
  const Copy& copy = *setAside.copy;
  const std::string name = copy.file.string();
  if (!copy.IsSound()) {
    if (&copy == &_database) return fmt::format("{}. It is kept as {}. {}", copy.trouble, aside.string(), Outcome());
    if (copy.finding == Finding::Unreadable) {
      return fmt::format("{}. It is kept as {}, and looked at again at each start.", copy.trouble, aside.string());
    }
    return fmt::format("{}. It is kept as {}.", copy.trouble, aside.string());
  }
  const std::string opened = _opened->file.string();
  const std::string bringBack =
      fmt::format("To play it instead, quit the game and put it in the place of {}.", _database.file.string());
  const std::string_view why = setAside.why;
  if (why == "newer") {
    return fmt::format(
        "{} is {} saves behind {} on the same line of saves, as if an older copy of it had been put back, and goes "
        "on. {} is kept as {}. {}",
        opened, copy.CompareWith(*_opened).savesSince, name, name, aside.string(), bringBack);
  }
  if (why == "replaced") {
    return fmt::format(
        "{} is replaced by {}, which went on with its park while it could not be read, and what it "
        "held is kept as {}. {}",
        name, opened, aside.string(), bringBack);
  }
  const Course course = copy.CompareWith(*_opened).course;
  return fmt::format("{} holds {} that {} lacks, and is kept as {}. {}", name,
                     course == Course::Apart ? "a park of its own" : "saves", opened, aside.string(), bringBack);
}

/// Answers the store: the place, or the opened copy itself where there was no room to write it there. The place's
/// journal belongs to what is replaced, and would be undone into the new bytes.
fs::path PreferencesStart::PutInPlace(std::optional<Files::StagedFile> staged) {
  if (!staged) return _store.empty() ? _place->file : _store;
  Files::Delete(WhereItLeads(_place->file).string() + "-journal");
  std::move(*staged).PutInPlace();
  if (_opened == nullptr || _opened == &_spare || _opened == &_database) return _place->file;
  // A copy that was set aside is now in the database's place, and its spare with it, before it is deleted.
  try {
    if (_place == &_database) Files::WriteAtomically(_spare.file, _bytes, _stagingFolder);
    Files::Delete(_opened->file);
  } catch (const IoError&) {
    // it stays aside, and holds nothing that the database lacks
  }
  return _place->file;
}

void PreferencesStart::SayWhereThePreferencesAre(const fs::path& store) const {
  if (_database.finding == Finding::Unreadable) {
    const bool isEmpty = _opened == nullptr || _opened->entries.empty();
    Log::Error(fmt::format("{}. It is left as it is, and the preferences are kept in {} meanwhile{}.",
                           _database.trouble, store.string(), isEmpty ? ", where they start empty" : ""));
  }
  if (_database.IsUsed() && _opened != &_database && store == _database.file) {
    Log::Info(
        fmt::format("{} takes over the preferences from {}, which went on with its park while it could not be read.",
                    _database.file.string(), _opened->file.string()));
  }
}

}  // namespace

OpenedPreferences OpenPreferences(const fs::path& database, const fs::path& stagingFolder) {
  return PreferencesStart(database, stagingFolder).Open();
}

}  // namespace Engine
