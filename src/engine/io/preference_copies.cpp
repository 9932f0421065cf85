#include "engine/io/preference_copies.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/io/file_descriptor.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// What a start finds in a file that may hold the preferences.
enum class Finding { Missing, Empty, Unreadable, Damaged, Sound };

/// A file that may hold the preferences, as a start finds it.
struct Copy {
  fs::path file;
  Finding finding = Finding::Missing;
  std::string trouble;                           // why one that cannot be used cannot
  std::unique_ptr<PreferenceDatabase> database;  // of a sound one, open until the start has decided
  PreferenceEntries entries;
  SaveHistory history;

  [[nodiscard]] bool IsSound() const { return finding == Finding::Sound; }
  [[nodiscard]] bool IsMissing() const { return finding == Finding::Missing || finding == Finding::Empty; }
  [[nodiscard]] bool HoldsSomething() const { return IsSound() && !entries.empty(); }
  /// Of sound copies, the one that weighs more holds more saves, or as many and entries.
  [[nodiscard]] std::pair<std::int64_t, bool> Weight() const { return {history.saves, !entries.empty()}; }
  /// Whether the other holds all that this one does. Both are sound.
  [[nodiscard]] bool IsWithin(const Copy& other) const {
    return entries.empty() || entries == other.entries || history.IsWithin(other.history);
  }
};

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

/// The store takes every save, so a start that could not write it stops before it changes anything.
void CheckCanWrite(const fs::path& file) {
  const FileDescriptor opened(open(file.c_str(), O_RDWR | O_CLOEXEC));
  if (!opened.IsOpen()) ThrowLastIoError("open", file);
}

/// A copy that a start moves out of the way, and why: which is also the end of the name it is kept under.
struct SetAside {
  Copy* copy;
  const char* why;
};

/// One start's look at the copies, and what it does with them.
class PreferencesStart {
 public:
  PreferencesStart(const fs::path& database, fs::path stagingFolder);

  OpenedPreferences Open();

 private:
  [[nodiscard]] std::vector<Copy*> All();
  void RefuseWhereTheSpareMayHoldAll() const;
  [[nodiscard]] std::string DatabaseTrouble() const;
  /// Whether a database that is missing was there before, as a copy beside it shows, or one that is empty.
  [[nodiscard]] bool WasThere() const;
  [[nodiscard]] Copy* MostSaved();
  [[nodiscard]] std::vector<SetAside> WhatToSetAside();
  [[nodiscard]] std::string Outcome() const;
  void Move(const SetAside& setAside) const;
  [[nodiscard]] fs::path PutInPlace();
  void SayWhereThePreferencesAre(const fs::path& store) const;

  Copy _database;
  Copy _spare;
  std::vector<Copy> _aside;  // by earlier starts, in the order of their names
  fs::path _stagingFolder;
  Copy* _winner = nullptr;
  Copy* _place = nullptr;  // which the store is to be: the database's, unless it cannot be read
};

PreferencesStart::PreferencesStart(const fs::path& database, fs::path stagingFolder)
    : _database(Look(database)), _spare(Look(database.string() + ".spare")), _stagingFolder(std::move(stagingFolder)) {
  const std::string asidePrefix = database.filename().string() + ".";
  std::vector<fs::path> aside;
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(database.parent_path(), ignored)) {
    const std::string name = entry.path().filename().string();
    const bool isJournal = name.ends_with("-journal") || name.ends_with("-wal") || name.ends_with("-shm");
    if (name.starts_with(asidePrefix) && entry.path() != _spare.file && !isJournal) aside.push_back(entry.path());
  }
  std::ranges::sort(aside);
  // Only the one that may take over is kept open, so that each of many costs little more than its reading.
  _aside.reserve(aside.size());
  Copy* heaviest = nullptr;
  for (fs::path& file : aside) {
    Copy& copy = _aside.emplace_back(Look(std::move(file)));
    if (!copy.IsSound()) continue;
    if (heaviest != nullptr && copy.Weight() <= heaviest->Weight()) {
      copy.database.reset();
    } else {
      if (heaviest != nullptr) heaviest->database.reset();
      heaviest = &copy;
    }
  }
}

OpenedPreferences PreferencesStart::Open() {
  RefuseWhereTheSpareMayHoldAll();
  _winner = MostSaved();
  _place = _database.finding == Finding::Unreadable ? &_spare : &_database;
  if (_winner == _place) CheckCanWrite(_place->file);
  const std::vector<SetAside> setAside = WhatToSetAside();

  for (Copy* copy : All()) {
    if (copy != _winner) copy->database.reset();
  }

  for (const SetAside& each : setAside) Move(each);
  if (_database.IsMissing() && WasThere()) {
    Log::Error(fmt::format("{} is missing or empty. {}", _database.file.string(), Outcome()));
  }
  const fs::path store = PutInPlace();
  SayWhereThePreferencesAre(store);

  OpenedPreferences opened;
  if (_winner != nullptr && _winner->database) {
    opened.database = std::move(_winner->database);
    opened.entries = std::move(_winner->entries);
  } else {
    opened.database = std::make_unique<PreferenceDatabase>(store);
    opened.entries = opened.database->ReadAll();
  }
  opened.standsIn = store != _database.file;
  if (!opened.standsIn) opened.spareFile = _spare.file;
  return opened;
}

std::vector<Copy*> PreferencesStart::All() {
  std::vector<Copy*> all{&_database, &_spare};
  for (Copy& copy : _aside) all.push_back(&copy);
  return all;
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

/// Of copies with as many saves, the database goes on, and one with entries goes before one without.
Copy* PreferencesStart::MostSaved() {
  const auto rank = [&](const Copy& copy) { return std::tuple(copy.Weight(), &copy == &_database, &copy == &_spare); };
  Copy* most = nullptr;
  for (Copy* copy : All()) {
    if (copy->IsSound() && (most == nullptr || rank(*copy) > rank(*most))) most = copy;
  }
  return most;
}

/// The database and the spare are written over, unless they are set aside first: a damaged one, a spare that cannot be
/// read, and a sound one that holds saves that neither the winner nor a copy kept aside holds. A database that cannot
/// be read is left in its place, and what earlier starts set aside stays where it is.
std::vector<SetAside> PreferencesStart::WhatToSetAside() {
  std::vector<const Copy*> holders;
  if (_winner != nullptr) holders.push_back(_winner);
  for (const Copy& copy : _aside) {
    if (copy.IsSound()) holders.push_back(&copy);
  }
  std::vector<SetAside> setAside;
  for (Copy* copy : {&_database, &_spare}) {
    if (copy == _winner) continue;
    switch (copy->finding) {
      case Finding::Missing:
      case Finding::Empty: break;
      case Finding::Unreadable:
        if (copy == &_spare) setAside.push_back({copy, "unreadable"});
        break;
      case Finding::Damaged: setAside.push_back({copy, "damaged"}); break;
      case Finding::Sound:
        if (std::ranges::any_of(holders, [&](const Copy* holder) { return copy->IsWithin(*holder); })) break;
        setAside.push_back({copy, "played-apart"});
        holders.push_back(copy);
        break;
    }
  }
  return setAside;
}

std::string PreferencesStart::Outcome() const {
  if (_winner != nullptr && !_winner->entries.empty()) {
    return fmt::format("The preferences are restored from {}.", _winner->file.string());
  }
  return "There is no sound copy, so the preferences start empty.";
}

void PreferencesStart::Move(const SetAside& setAside) const {
  const Copy& copy = *setAside.copy;
  const std::string aside = PreferenceDatabase::MoveAside(copy.file, setAside.why).string();
  if (copy.IsSound()) {
    Log::Error(fmt::format("{} holds saves that {} lacks, and is kept as {}.", copy.file.string(),
                           _winner->file.string(), aside));
  } else if (&copy == &_database) {
    Log::Error(fmt::format("{}. It is kept as {}. {}", copy.trouble, aside, Outcome()));
  } else if (copy.finding == Finding::Unreadable) {
    Log::Error(fmt::format("{}. It is kept as {}, and looked at again at each start.", copy.trouble, aside));
  } else {
    Log::Error(fmt::format("{}. It is kept as {}.", copy.trouble, aside));
  }
}

/// Answers the store: the file put in place, or the winner itself where there is no room to copy it. The winner's bytes
/// are what SQLite reads in it, and a journal left beside the place would be undone into them at the next start.
fs::path PreferencesStart::PutInPlace() {
  if (_winner == _place) return _place->file;
  Files::Delete(_place->file.string() + "-journal");
  if (_winner == nullptr) {
    PreferenceDatabase::Create(_place->file, _stagingFolder);
    return _place->file;
  }
  const std::string bytes = _winner->database->Snapshot();
  _winner->database.reset();  // which is opened again where it is put
  try {
    Files::WriteAtomically(_place->file, bytes, _stagingFolder);
  } catch (const IoError& error) {
    Log::Error(
        fmt::format("{}. The preferences are kept in {} until it can be.", error.what(), _winner->file.string()));
    return _winner->file;
  }
  if (_winner == &_spare) return _place->file;
  // A copy that was set aside is now in the database's place, and its spare with it, before it is deleted.
  try {
    if (_place == &_database) Files::WriteAtomically(_spare.file, bytes, _stagingFolder);
    Files::Delete(_winner->file);
  } catch (const IoError&) {
    // it stays aside, and holds nothing that the database lacks
  }
  return _place->file;
}

void PreferencesStart::SayWhereThePreferencesAre(const fs::path& store) const {
  if (_database.finding == Finding::Unreadable) {
    const bool isEmpty = _winner == nullptr || _winner->entries.empty();
    Log::Error(fmt::format("{}. It is left as it is, and the preferences are kept in {} meanwhile{}.",
                           _database.trouble, store.string(), isEmpty ? ", where they start empty" : ""));
  }
  const bool isRestored = _database.IsMissing() || _database.finding == Finding::Damaged;
  if (_winner != nullptr && _winner != _place && store == _place->file && !isRestored) {
    Log::Info(fmt::format("{} takes over the preferences from {}, which holds the most saves.", _place->file.string(),
                          _winner->file.string()));
  }
}

}  // namespace

OpenedPreferences OpenPreferences(const fs::path& database, const fs::path& stagingFolder) {
  return PreferencesStart(database, stagingFolder).Open();
}

}  // namespace Engine
