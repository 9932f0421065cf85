#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/io/files.h"

struct sqlite3;

namespace Engine {

using PreferenceValue = std::variant<std::int64_t, double, std::string>;
using PreferenceEntries = std::map<std::string, PreferenceValue, std::less<>>;
/// The new value of each changed key; nothing for a deleted one.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

/// The file is readable, but it is not a sound preference database.
class DamagedDatabaseError : public IoError {
 public:
  using IoError::IoError;
};

/// How far a copy of the preferences has come. Each save counts one more, on the copy's line of saves; a copy that goes
/// its own way, as a spare that stands in for the database, begins a line of its own and keeps how far it followed the
/// lines before. Only one copy goes on along a line, so a copy holds every save of another that it has followed as far.
struct SaveHistory {
  /// Each line that the copy has been on, and how many saves it held when it left it, or holds now.
  std::map<std::string, std::int64_t, std::less<>> lines;
  /// The line it is on: none before its first save, and none in a file of an earlier version.
  std::optional<std::string> line;
  /// A file of an earlier version counts what its header counts: every transaction.
  std::int64_t saves = 0;

  /// Whether a copy with the other history holds every save of this one. A file of an earlier version cannot tell.
  [[nodiscard]] bool IsWithin(const SaveHistory& other) const;
};

/// The table `preferences(key, value)` on disk, and beside it, in `saves(line, count)`, the history of its saves. One
/// thread at a time may use it; failures throw `IoError`.
class PreferenceDatabase {
 public:
  /// Opens and checks a database file. A transaction that a crash left half done is undone, and nothing else changes.
  explicit PreferenceDatabase(std::filesystem::path file);

  /// Writes an owner-only database with no entries and no saves, so that a crash leaves either it or what was there.
  static void Create(const std::filesystem::path& file, const std::filesystem::path& stagingFolder);
  /// Renames a database that is not to be used, and its journal, to a name that is still free and says why, such as
  /// "preferences.db.damaged-2", and answers that name.
  static std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view why);

  [[nodiscard]] PreferenceEntries ReadAll();
  [[nodiscard]] const SaveHistory& History() const { return _history; }
  /// Writes all of the changes or none, counted as one more save in the same transaction. It begins a new line of saves
  /// where asked to, and in a file that has none.
  void Write(const PreferenceChanges& changes, bool beginsLine = false);
  /// The bytes of a file that holds the same database.
  [[nodiscard]] std::string Snapshot() const;

 private:
  class Statement;

  [[nodiscard]] bool EndsOnAWholePage() const;
  [[nodiscard]] SaveHistory ReadHistory() const;
  void Execute(const char* sql);
  int Check(int code) const;

  std::filesystem::path _file;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
  SaveHistory _history;
};

}  // namespace Engine
