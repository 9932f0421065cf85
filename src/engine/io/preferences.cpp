#include "engine/io/preferences.h"

#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "engine/core/threads.h"
#include "engine/core/waits.h"
#include "engine/data/numbers.h"
#include "engine/io/data_folder.h"

namespace Engine {
namespace {

constexpr Wait kSaveDelay = RealSeconds(0.5);

/// What the spare holds, kept in its header. While the database cannot be read the spare is the store, and so it holds
/// newer preferences than the database, unless it had to start without them.
enum class SpareRole { Copy = 0, Newer = 1, StartedApart = 2 };

std::optional<std::string> WhyUnreadable(const std::filesystem::path& file) {
  try {
    (void)Files::Read(file);
    return std::nullopt;
  } catch (const IoError& error) {
    return error.what();
  }
}

/// What the spare's header says that it holds. One that cannot be read says nothing yet: it is seen to once the
/// database has shown whether it needs it.
SpareRole RoleOnDisk(const std::filesystem::path& spare) {
  try {
    const std::optional<std::string> bytes = Files::Read(spare);
    return bytes ? static_cast<SpareRole>(PreferenceDatabase::UserVersionOf(*bytes)) : SpareRole::Copy;
  } catch (const IoError&) {
    return SpareRole::Copy;
  }
}

/// Whether the database was saved to after the spare last copied it, as when there was room for a change but not for a
/// new spare: then each holds saves that the other lacks. A spare of an earlier version noted nothing, and a database
/// without a sound header holds nothing that the spare lacks.
bool SavedSinceCopied(const std::filesystem::path& database, std::uint32_t copiedChangeCount) {
  const std::uint32_t changeCount = PreferenceDatabase::ChangeCountOf(Files::Read(database).value_or(""));
  return copiedChangeCount != 0 && changeCount != 0 && changeCount != copiedChangeCount;
}

}  // namespace

Preferences& Preferences::Instance() { return Slot<Preferences>(); }

Preferences::Preferences()
    : _file(DataFolder::Instance().Path() / "preferences.db"),
      _spareFile(_file.string() + ".spare"),
      _stagingFolder(DataFolder::Instance().StagingPath()) {
  if (const auto unreadable = WhyUnreadable(_file)) {
    KeepInSpare(*unreadable);
  } else if (const SpareRole role = RoleOnDisk(_spareFile); role != SpareRole::Newer || !TakeBackFromSpare()) {
    LoadOrRestore(role == SpareRole::StartedApart);
  }
  Runtime::Current().flushPreferences.Add(this, &Preferences::Flush);
}

Preferences::~Preferences() { Flush(); }

void Preferences::Load() {
  _database = std::make_unique<PreferenceDatabase>(_file);
  _entries = _database->ReadAll();
}

/// The player's file is left for them to mend. Until then the spare, which every save brings up to date, is the store.
void Preferences::KeepInSpare(const std::string& why) {
  KeepAsideUnreadableSpare(why + ".");
  _file = std::exchange(_spareFile, {});
  const auto damage = TryLoad();
  if (!_database) Load();

  // A spare that opens with no entries knows nothing of the park, and what is played in it must not take the place of
  // what the database holds.
  const bool knowsNothing = _entries.empty();
  Log::Error(
      fmt::format("{}. It is left as it is, and the preferences are kept in {} meanwhile{}.", why, _file.string(),
                  knowsNothing && !damage ? ", where they start empty and give way to it once it can be read" : ""));
  if (damage) Log::Error(fmt::format("{} The preferences start empty.", *damage));
  if (_database->UserVersion() == static_cast<int>(SpareRole::Copy)) {
    _spareRoleToMark = static_cast<int>(knowsNothing ? SpareRole::StartedApart : SpareRole::Newer);
    // which shows, once the database can be read, whether it was saved to after this copy was made
    _copiedChangeCount = PreferenceDatabase::ChangeCountOf(Files::Read(_file).value_or(""));
  }
}

/// Once the database can be read again, it is older than the spare that stood in for it. It takes all of the spare
/// over, or nothing, and the spare stops standing in only once the database holds what it held.
bool Preferences::TakeBackFromSpare() {
  try {
    (void)PreferenceDatabase(_spareFile);  // which also ends a transaction that a crash left half done
  } catch (const DamagedDatabaseError& error) {
    Log::Error(fmt::format("{}. It held what was played while {} could not be read, and is kept as {}.", error.what(),
                           _file.string(), PreferenceDatabase::MoveAside(_spareFile).string()));
    return false;
  }
  std::string spare = Files::Read(_spareFile).value();
  if (SavedSinceCopied(_file, PreferenceDatabase::ApplicationIdOf(spare))) {
    Log::Error(fmt::format(
        "{} was saved to after {} last copied it, and so it goes on. What was played while it could "
        "not be read is kept as {}.",
        _file.string(), _spareFile.string(), PreferenceDatabase::MoveAside(_spareFile, "played-meanwhile").string()));
    return false;
  }
  PreferenceDatabase::SetUserVersionOf(spare, static_cast<int>(SpareRole::Copy));
  try {
    Files::WriteAtomically(_file, spare, _stagingFolder);
  } catch (const IoError& error) {
    KeepInSpareUntilThereIsRoom(error);
    Load();
    return true;
  }
  Files::Delete(_file.string() + "-journal");  // which belonged to the database that is replaced
  Load();
  Log::Info(fmt::format("{} can be read again, and takes over the preferences kept in {} meanwhile.", _file.string(),
                        _spareFile.string()));
  try {
    Files::WriteAtomically(_spareFile, _database->Snapshot(), _stagingFolder);
  } catch (const IoError&) {
    Files::Delete(_spareFile);  // the database holds all of it now, and it must not take over a second time
  }
  return true;
}

/// The park that was begun in the spare while the database could not be read gives way to the one in the database.
/// The database holds none of what was played in it, which is kept for the player.
void Preferences::KeepAsideWhatWasPlayedApart() {
  Log::Warning(fmt::format("{} can be read again, and takes over from {}, which began without it and is kept as {}.",
                           _file.string(), _spareFile.string(),
                           PreferenceDatabase::MoveAside(_spareFile, "played-apart").string()));
}

void Preferences::LoadOrRestore(bool spareBeganApart) {
  const std::string spare = _spareFile.string();  // which is the store from here on where there is no room to copy it
  const auto damage = TryLoad();
  KeepAsideUnreadableSpare(damage);
  if (!damage) {
    if (spareBeganApart) KeepAsideWhatWasPlayedApart();
    return;
  }
  if (RestoreFromSpare()) {
    Log::Error(fmt::format("{} The preferences are restored from {}.", *damage, spare));
  } else {
    Log::Error(fmt::format("{} There is no sound spare, so the preferences start empty.", *damage));
    Load();
  }
}

std::optional<std::string> Preferences::TryLoad() {
  // Either would open as a new database, but a spare shows that there was one before.
  if (!_spareFile.empty() && exists(_spareFile) && (!exists(_file) || is_empty(_file))) {
    Files::Delete(_file.string() + "-journal");
    return fmt::format("{} is missing or empty.", _file.string());
  }
  try {
    Load();
    return std::nullopt;
  } catch (const DamagedDatabaseError& error) {
    _database.reset();
    return fmt::format("{}. It is kept as {}.", error.what(), PreferenceDatabase::MoveAside(_file).string());
  }
}

/// A spare that cannot be read may hold more than the database, and so it is kept for the player to mend, and a new
/// one is made. Where the database holds nothing that can be used, the game does not start without it. A folder holds
/// nothing.
void Preferences::KeepAsideUnreadableSpare(const std::optional<std::string>& databaseTrouble) {
  const auto unreadable = WhyUnreadable(_spareFile);
  if (!unreadable) return;
  std::error_code ignored;
  if (databaseTrouble && !is_directory(_spareFile, ignored)) {
    throw IoError(fmt::format("{} {}, and it may hold all that is saved: the game can start once it can be read.",
                              *databaseTrouble, *unreadable));
  }
  Log::Error(fmt::format("{}. It is kept as {}, and a new spare is made.", *unreadable,
                         PreferenceDatabase::MoveAside(_spareFile, "unreadable").string()));
}

/// The restored database is the store, whatever the spare was kept for: a spare that began apart would otherwise be set
/// aside at every start from now on, as if it still held a park of its own.
bool Preferences::RestoreFromSpare() {
  std::optional<std::string> spare = Files::Read(_spareFile);
  if (!spare) return false;
  const bool wasApart = PreferenceDatabase::UserVersionOf(*spare) != static_cast<int>(SpareRole::Copy);
  PreferenceDatabase::SetUserVersionOf(*spare, static_cast<int>(SpareRole::Copy));
  try {
    if (wasApart) Files::WriteAtomically(_spareFile, *spare, _stagingFolder);
    Files::WriteAtomically(_file, *spare, _stagingFolder);
  } catch (const IoError& error) {
    KeepInSpareUntilThereIsRoom(error);
  }
  return !TryLoad();
}

/// Where the database cannot be written, as on a full disk, the spare goes on as the store, and a later start tries
/// again.
void Preferences::KeepInSpareUntilThereIsRoom(const IoError& error) {
  Log::Error(fmt::format("{}. The preferences are kept in {} until it can be.", error.what(), _spareFile.string()));
  _file = std::exchange(_spareFile, {});
}

template <class T>
std::optional<T> Preferences::Find(std::string_view key) const {
  const std::scoped_lock lock(_mutex);
  const auto entry = _entries.find(key);
  if (entry == _entries.end() || !std::holds_alternative<T>(entry->second)) return std::nullopt;
  return std::get<T>(entry->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  return SaturatingCast<int>(Find<std::int64_t>(key).value_or(fallback));
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  return static_cast<float>(Find<double>(key).value_or(fallback));
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return FindString(key).value_or(std::string(fallback));
}

std::optional<std::string> Preferences::FindString(std::string_view key) const { return Find<std::string>(key); }

bool Preferences::HasKey(std::string_view key) const {
  const std::scoped_lock lock(_mutex);
  return _entries.contains(key);
}

std::vector<std::string> Preferences::Keys() const {
  const std::scoped_lock lock(_mutex);
  std::vector<std::string> keys;
  for (const auto& [key, value] : _entries) keys.push_back(key);
  return keys;
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }

void Preferences::SetFloat(std::string_view key, float value) { Set(key, double{value}); }

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::Set(std::string_view key, PreferenceValue value) {
  const std::scoped_lock lock(_mutex);
  if (const auto entry = _entries.find(key); entry != _entries.end() && entry->second == value) return;
  _entries.insert_or_assign(std::string(key), value);
  NoteChange(key, std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
  const std::scoped_lock lock(_mutex);
  if (_entries.erase(std::string(key)) > 0) NoteChange(key, std::nullopt);
}

void Preferences::DeleteAll() {
  const std::scoped_lock lock(_mutex);
  for (const auto& [key, value] : std::exchange(_entries, {})) NoteChange(key, std::nullopt);
}

void Preferences::NoteChange(std::string_view key, std::optional<PreferenceValue> value) {
  _changes.insert_or_assign(std::string(key), std::move(value));
  ScheduleSave();
}

void Preferences::ScheduleSave() {
  if (std::exchange(_isSaveScheduled, true)) return;
  Post(this, [this] { CallAfter(this, kSaveDelay, [this] { Save(); }); });
}

void Preferences::Save() {
  if (SealChanges()) PostToWorker([this] { WriteSealed(); });
}

void Preferences::Flush() {
  SealChanges();
  WriteSealed();
}

/// Fixes what the next transaction holds here, at the save. Were the worker to help itself whenever it ran, it could
/// catch a purchase between its two writes.
bool Preferences::SealChanges() {
  const std::scoped_lock lock(_mutex);
  _isSaveScheduled = false;
  _changes.merge(_sealed);  // the newer value of a key stays
  _sealed = std::exchange(_changes, {});
  return !_sealed.empty();
}

void Preferences::WriteSealed() {
  const std::scoped_lock diskLock(_diskMutex);
  std::unique_lock lock(_mutex);
  PreferenceChanges changes = std::exchange(_sealed, {});
  lock.unlock();
  if (changes.empty()) return;

  try {
    if (_spareRoleToMark) {
      _database->SetApplicationId(_copiedChangeCount);
      _database->SetUserVersion(*_spareRoleToMark);
      _spareRoleToMark.reset();
    }
    _database->Write(changes);
    if (!_spareFile.empty()) Files::WriteAtomically(_spareFile, _database->Snapshot(), _stagingFolder);
    _isFailing = false;
  } catch (const IoError& error) {
    if (!std::exchange(_isFailing, true)) Log::Error(fmt::format("{}. The save will be tried again.", error.what()));
    lock.lock();
    _sealed.merge(changes);
    ScheduleSave();
  }
}

}  // namespace Engine
