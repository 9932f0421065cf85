#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/owner.h"
#include "engine/io/preference_database.h"

namespace Engine {

/// The typed key-value preference store. Reads and writes are served from memory, from any thread; an entry of another
/// type reads as the default. Changes reach the disk together, in one transaction and off the main thread, within a
/// second. Pause and quit wait for them. All of a player's progress is in this one file, so each save also leaves a
/// spare copy of it, "preferences.db.spare".
class Preferences final : public Owner {
 public:
  /// The running game's store: "preferences.db" in the data folder.
  [[nodiscard]] static Preferences& Instance();

  /// Opens the database where it is sound, or the copy that carried its park on while it could not be read; see
  /// `OpenPreferences`. Each save is counted in the same transaction as its changes, so no crash makes a copy seem to
  /// hold more than it does. A database that cannot be read is left as it is, and the spare stands in for it until it
  /// can be; a full disk keeps a copy as the store until a later start can put it in place. Throws `IoError`, before
  /// anything changes, when the store can be read but not written, when the spare cannot be read and may hold all that
  /// is saved, and when a new database is needed that cannot be written.
  Preferences();
  ~Preferences() override;

  [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
  [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0) const;
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  /// The text entry, or nothing when there is none.
  [[nodiscard]] std::optional<std::string> FindString(std::string_view key) const;
  [[nodiscard]] bool HasKey(std::string_view key) const;
  [[nodiscard]] std::vector<std::string> Keys() const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Starts writing the pending changes, without waiting for the disk.
  void Save();
  /// Returns once every change so far is on disk, or its write has failed and been logged.
  void Flush();

 private:
  template <class T>
  [[nodiscard]] std::optional<T> Find(std::string_view key) const;
  void Set(std::string_view key, PreferenceValue value);
  void NoteChange(std::string_view key, std::optional<PreferenceValue> value);
  void ScheduleSave();
  bool SealChanges();
  void WriteSealed();

  std::filesystem::path _stagingFolder;

  std::mutex _diskMutex;  // held for a whole write, and taken before `_mutex`
  std::unique_ptr<PreferenceDatabase> _database;
  std::filesystem::path _spareFile;  // empty while the store stands in for the database
  /// Begun with the first save, which a full disk may hold back, so that a start that saves nothing changes nothing.
  PreferenceDatabase::NewLine _newLine = PreferenceDatabase::NewLine::None;
  bool _isFailing = false;

  mutable std::mutex _mutex;
  PreferenceEntries _entries;
  PreferenceChanges _changes;   // since the last save
  PreferenceChanges _sealed;    // saved, and waiting for the disk
  bool _isSpareBehind = false;  // where the database took a save that the spare did not
  bool _isSaveScheduled = false;
};

}  // namespace Engine
