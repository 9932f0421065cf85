#pragma once

#include <cstdint>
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

  /// Loads the database. A damaged one is moved aside, with an error in the log, and the spare takes its place; without
  /// a sound spare the store starts empty. One that cannot be read is logged and left as it is, and the spare is the
  /// store until it is mended, when the database takes over what the spare holds; a spare that began with nothing, or
  /// one that the database was saved to after, is moved aside instead. A spare that cannot be read is moved aside too,
  /// with an error. A full disk keeps the spare as the store until a later start can copy it. Throws `IoError` when the
  /// file can be read but not used, as when it is read-only, and when the spare cannot be read and may hold all that is
  /// saved.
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
  void Load();
  /// Answers what is wrong with the file, if anything is.
  [[nodiscard]] std::optional<std::string> TryLoad();
  void LoadOrRestore(bool spareBeganApart);
  [[nodiscard]] bool RestoreFromSpare();
  void KeepInSpare(const std::string& why);
  [[nodiscard]] bool TakeBackFromSpare();
  void KeepAsideWhatWasPlayedApart();
  /// Throws where the database has the trouble that is given and the spare may hold what it lacks.
  void KeepAsideUnreadableSpare(const std::optional<std::string>& databaseTrouble);
  void KeepInSpareUntilThereIsRoom(const IoError& error);
  template <class T>
  [[nodiscard]] std::optional<T> Find(std::string_view key) const;
  void Set(std::string_view key, PreferenceValue value);
  void NoteChange(std::string_view key, std::optional<PreferenceValue> value);
  void ScheduleSave();
  bool SealChanges();
  void WriteSealed();

  std::filesystem::path _file;
  std::filesystem::path _spareFile;  // empty while the spare is the store
  std::filesystem::path _stagingFolder;

  std::mutex _diskMutex;  // held for a whole write, and taken before `_mutex`
  std::unique_ptr<PreferenceDatabase> _database;
  std::optional<int> _spareRoleToMark;   // with the first save, which a full disk may hold back
  std::uint32_t _copiedChangeCount = 0;  // of the database, when the spare that stands in for it was last copied
  bool _isFailing = false;

  mutable std::mutex _mutex;
  PreferenceEntries _entries;
  PreferenceChanges _changes;  // since the last save
  PreferenceChanges _sealed;   // saved, and waiting for the disk
  bool _isSaveScheduled = false;
};

}  // namespace Engine
