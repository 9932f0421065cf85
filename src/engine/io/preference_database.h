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
  /// The line that a file of an earlier version, which kept no history, is taken to be on.
  static constexpr std::string_view kEarlierLine = "";
  /// How the name of a line begins that a copy began while it stood in for the database: such a copy carried the
  /// database's park on.
  static constexpr std::string_view kStandInMark = "stood-in ";

  /// How this copy's saves stand to another copy's.
  enum class Course {
    Within,  // the other has followed this one's line as far: it holds every save of this one
    Ahead,   // both are on one line, and this one has gone further along it, as a copy put back leaves the other
    Parted,  // each went on its own way from the last save that they share
    Apart,   // they share no save: each is a park of its own
  };
  struct Comparison {
    Course course = Course::Within;
    /// Of a parted pair, whether this one left on a line that the other has never been on, as a copy that stands in.
    bool isOnALineOfItsOwn = false;
    std::int64_t savesSince = 0;       // since the last save that they share
    std::int64_t otherSavesSince = 0;  // likewise
  };

  /// Each line that the copy has been on, and how many saves it held when it left it, or holds now.
  std::map<std::string, std::int64_t, std::less<>> lines;
  /// The line it is on: none before its first save.
  std::optional<std::string> line;
  /// A file of an earlier version counts what its header counts: every transaction.
  std::int64_t saves = 0;

  [[nodiscard]] Comparison Compare(const SaveHistory& other) const;
  [[nodiscard]] bool IsOfAnEarlierVersion() const { return line == kEarlierLine; }
  [[nodiscard]] bool HasStoodIn() const { return line && line->starts_with(kStandInMark); }
};

/// The table `preferences(key, value)` on disk, and beside it, in `saves(line, count)`, the history of its saves. One
/// thread at a time may use it; failures throw `IoError`.
class PreferenceDatabase {
 public:
  /// Opens and checks a database file. A transaction that a crash left half done is undone, and nothing else changes.
  explicit PreferenceDatabase(std::filesystem::path file);

  /// Where a save begins a new line of saves, and why.
  enum class NewLine { None, OfItsOwn, StandingIn };

  /// The bytes of a database with no entries and no saves.
  [[nodiscard]] static std::string Empty();
  /// The name under which a database that is not to be used is kept, which says why: "preferences.db.damaged", or
  /// "preferences.db.damaged-2" where that is taken.
  [[nodiscard]] static std::filesystem::path AsideName(const std::filesystem::path& file, std::string_view why);
  /// Moves the database and its journal to that name. The journal is linked to its new name before the file is renamed,
  /// so that no crash parts them. A database that is a link to a file is copied instead, and its link is kept.
  static void MoveAside(const std::filesystem::path& file, const std::filesystem::path& aside,
                        const std::filesystem::path& stagingFolder);

  [[nodiscard]] PreferenceEntries ReadAll();
  [[nodiscard]] const SaveHistory& History() const { return _history; }
  /// Writes all of the changes or none, counted as one more save in the same transaction. It begins a new line of saves
  /// where asked to, and in a file that has none.
  void Write(const PreferenceChanges& changes, NewLine newLine = NewLine::None);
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
