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

}  // namespace

Preferences& Preferences::Instance() { return Slot<Preferences>(); }

Preferences::Preferences()
    : _file(DataFolder::Instance().Path() / "preferences.db"),
      _spareFile(_file.string() + ".spare"),
      _stagingFolder(DataFolder::Instance().StagingPath()) {
  if (const auto unreadable = WhyUnreadable(_file)) {
    KeepInSpare(*unreadable);
  } else if (TakeBackFromSpare()) {
    Log::Info(fmt::format("{} can be read again, and takes over the preferences kept in {} meanwhile.", _file.string(),
                          _spareFile.string()));
  } else if (const auto damage = TryLoad()) {
    if (RestoreFromSpare()) {
      Log::Error(fmt::format("{} The preferences are restored from {}.", *damage, _spareFile.string()));
    } else {
      Log::Error(fmt::format("{} There is no sound spare, so the preferences start empty.", *damage));
      Load();
    }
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
  Log::Error(
      fmt::format("{}. It is left as it is, and the preferences are kept in {} meanwhile.", why, _spareFile.string()));
  std::error_code ignored;
  const bool hasSpare = exists(_spareFile, ignored);
  _file = std::exchange(_spareFile, {});
  const auto damage = TryLoad();
  if (damage) Log::Error(fmt::format("{} The preferences start empty.", *damage));
  if (!_database) Load();

  if (_database->UserVersion() == static_cast<int>(SpareRole::Copy)) {
    _database->SetUserVersion(static_cast<int>(hasSpare && !damage ? SpareRole::Newer : SpareRole::StartedApart));
  }
}

/// Once the database can be read again, it is older than the spare that stood in for it.
bool Preferences::TakeBackFromSpare() {
  std::optional<std::string> spare;
  try {
    spare = Files::Read(_spareFile);
    if (!spare || PreferenceDatabase::UserVersionOf(*spare) != static_cast<int>(SpareRole::Newer)) return false;
    (void)PreferenceDatabase(_spareFile);  // which also ends a transaction that a crash left half done
    spare = Files::Read(_spareFile);
  } catch (const IoError&) {
    return false;  // the database is all there is, and the start goes on as without a spare
  }
  Files::Delete(_file.string() + "-journal");
  Files::WriteAtomically(_file, *spare, _stagingFolder);
  Load();
  _database->SetUserVersion(static_cast<int>(SpareRole::Copy));
  Files::WriteAtomically(_spareFile, _database->Snapshot(), _stagingFolder);
  return true;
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

bool Preferences::RestoreFromSpare() {
  if (const auto unreadable = WhyUnreadable(_spareFile)) {
    Log::Error(fmt::format("{}. It is left as it is.", *unreadable));
    return false;
  }
  const std::optional<std::string> spare = Files::Read(_spareFile);
  if (!spare) return false;
  Files::WriteAtomically(_file, *spare, _stagingFolder);
  return !TryLoad();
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
