/*
 * Serves preferences from a map in memory and carries their changes to the database in batches. A
 * setter updates `_entries` and `_changes` and schedules a save; `Save` then moves the batch to
 * `_sealed` and has a worker write it, while `Flush` does both steps on the calling thread.
 * `_mutex` guards the maps and is let go while the disk works, so a reader does not wait for a
 * write; `_diskMutex` keeps whole writes one after another.
 */
#include "engine/io/preferences.h"

#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "engine/core/threads.h"
#include "engine/core/waits.h"
#include "engine/data/numbers.h"
#include "engine/io/data_folder.h"
#include "engine/io/preference_copies.h"

namespace Engine {
namespace {

constexpr Wait kSaveDelay = RealSeconds(0.5);

}  // namespace

Preferences& Preferences::Instance() { return Slot<Preferences>(); }

Preferences::Preferences() : _stagingFolder(DataFolder::Instance().StagingPath()) {
  OpenedPreferences opened = OpenPreferences(DataFolder::Instance().Path() / "preferences.db", _stagingFolder);
  _database = std::move(opened.database);
  _entries = std::move(opened.entries);
  _spareFile = std::move(opened.spareFile);
  _newLine = opened.newLine;
  // Comes last, so an open that throws leaves no flush registered.
  Runtime::Current().flushPreferences.Add(this, &Preferences::Flush);
}

Preferences::~Preferences() { Flush(); }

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
  // The type counts in this comparison: an integer 1 set over a float 1.0 is still a change.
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
  // Each key needs its own deletion in `_changes`, since emptying the map alone would leave the
  // rows in the database.
  for (const auto& [key, value] : std::exchange(_entries, {})) NoteChange(key, std::nullopt);
}

// The caller holds `_mutex`. A key keeps only its last change, so setting 1, then 2, then deleting
// it writes one deletion.
void Preferences::NoteChange(std::string_view key, std::optional<PreferenceValue> value) {
  _changes.insert_or_assign(std::string(key), std::move(value));
  ScheduleSave();
}

void Preferences::ScheduleSave() {
  // The delay runs from the first change of a batch, and later ones do not extend it: changes at 0
  // and 0.4 seconds are both saved at about 0.5.
  if (std::exchange(_isSaveScheduled, true)) return;
  Post(this, [this] { CallAfter(this, kSaveDelay, [this] { Save(); }); });
}

void Preferences::Save() {
  if (SealChanges()) PostToWorker([this] { WriteSealed(); });
}

void Preferences::Flush() {
  SealChanges();
  // Runs even with nothing sealed, because it must wait on `_diskMutex` for a write that a worker
  // has begun.
  WriteSealed();
}

/// Fixes what the next transaction holds here, at the save, and answers whether the disk has anything to do. Were the
/// worker to help itself whenever it ran, it could catch a purchase between its two writes.
bool Preferences::SealChanges() {
  const std::scoped_lock lock(_mutex);
  _isSaveScheduled = false;
  _changes.merge(_sealed);  // the newer value of a key stays
  // The merge leaves outdated duplicates in `_sealed`, and this drops them: with 5 sealed and 7
  // set since for one key, only 7 goes on.
  _sealed = std::exchange(_changes, {});
  return !_sealed.empty() || _isSpareBehind;
}

/// A save reaches the database once, and then its spare, which is written again on its own where it fails.
void Preferences::WriteSealed() {
  const std::scoped_lock diskLock(_diskMutex);
  std::unique_lock lock(_mutex);
  PreferenceChanges changes = std::exchange(_sealed, {});
  bool isSpareBehind = _isSpareBehind;
  lock.unlock();

  bool isWritten = false;
  try {
    if (!changes.empty()) {
      _database->Write(changes, _newLine);
      // Cleared only after the commit, so a first save that fails asks for the same new line when
      // it is tried again.
      _newLine = PreferenceDatabase::NewLine::None;
      // From here a failure concerns the spare alone, and the changes must not be written and
      // counted a second time.
      isWritten = true;
      isSpareBehind = !_spareFile.empty();
    }
    if (isSpareBehind) Files::WriteAtomically(_spareFile, _database->Snapshot(), _stagingFolder);
    isSpareBehind = false;
    _isFailing = false;
  } catch (const IoError& error) {
    if (!std::exchange(_isFailing, true)) Log::Error(fmt::format("{}. The save will be tried again.", error.what()));
    lock.lock();
    // Another save may have been sealed during the write, and merging this way round keeps its
    // newer values.
    if (!isWritten) _sealed.merge(changes);
    _isSpareBehind = isSpareBehind;
    // Needs `_mutex`, which was taken again above.
    ScheduleSave();
    return;
  }
  lock.lock();
  _isSpareBehind = false;
}

}  // namespace Engine
