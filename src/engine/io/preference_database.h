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

/// The table `preferences(key, value)` on disk. One thread at a time may use it; failures throw `IoError`.
class PreferenceDatabase {
 public:
  /// Opens and checks the file, creating an owner-only one where there is none.
  explicit PreferenceDatabase(std::filesystem::path file);

  /// Renames a database that cannot be used, and its journal, to a name that is still free and says why, such as
  /// "preferences.db.damaged-2", and answers that name.
  static std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view why = "damaged");

  [[nodiscard]] PreferenceEntries ReadAll();
  /// Writes all of the changes or none.
  void Write(const PreferenceChanges& changes);
  /// The bytes of a file that holds the same database.
  [[nodiscard]] std::string Snapshot() const;

  /// A number kept in the file's header, beside the table: 0 in a new database.
  [[nodiscard]] static int UserVersionOf(std::string_view bytes);
  /// Changes that number in the bytes of a database file, which then hold the same database.
  static void SetUserVersionOf(std::string& bytes, int version);
  [[nodiscard]] int UserVersion() const;
  void SetUserVersion(int version);
  /// A second number kept in the header: 0 in a new database.
  [[nodiscard]] static std::uint32_t ApplicationIdOf(std::string_view bytes);
  void SetApplicationId(std::uint32_t id);
  /// How many times the file has been written to, as its header counts them, which a copy of it counts the same: 0 for
  /// bytes that are not a database.
  [[nodiscard]] static std::uint32_t ChangeCountOf(std::string_view bytes);

 private:
  class Statement;

  [[nodiscard]] bool EndsOnAWholePage() const;
  void Execute(const char* sql);
  int Check(int code) const;

  std::filesystem::path _file;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace Engine
