#include "engine/io/preference_database.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include "engine/io/file_descriptor.h"

namespace Engine {
namespace {

constexpr int kBusyTimeoutMs = 2000;

constexpr std::string_view kHeaderStart{"SQLite format 3\0", 16};
// Numbers of the header, each four bytes, most significant first.
constexpr std::size_t kChangeCountAt = 24;
constexpr std::size_t kUserVersionAt = 60;
constexpr std::size_t kApplicationIdAt = 68;

std::uint32_t HeaderNumberAt(std::string_view bytes, std::size_t at) {
  if (!bytes.starts_with(kHeaderStart) || bytes.size() < at + 4) return 0;
  std::uint32_t number = 0;
  for (std::size_t i = 0; i < 4; ++i) number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
  return number;
}

void CreateOwnerOnly(const std::filesystem::path& file) {
  const FileDescriptor opened(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
  if (!opened.IsOpen()) ThrowLastIoError("open", file);
}

}  // namespace

/// One prepared statement. What is bound must outlive the step that follows.
class PreferenceDatabase::Statement {
 public:
  Statement(const PreferenceDatabase& database, const char* sql) : _database(database) {
    database.Check(sqlite3_prepare_v2(database._connection.get(), sql, -1, &_statement, nullptr));
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(_statement); }

  void Bind(int place, std::int64_t value) { _database.Check(sqlite3_bind_int64(_statement, place, value)); }
  void Bind(int place, double value) { _database.Check(sqlite3_bind_double(_statement, place, value)); }
  void Bind(int place, const std::string& text) {
    _database.Check(sqlite3_bind_text64(_statement, place, text.data(), text.size(), nullptr, SQLITE_UTF8));
  }

  /// Answers whether a row is ready. After the last row the statement can run again.
  bool Step() {
    if (_database.Check(sqlite3_step(_statement)) == SQLITE_ROW) return true;
    sqlite3_reset(_statement);
    return false;
  }

  [[nodiscard]] std::string TextAt(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    if (text == nullptr) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column))};
  }

  [[nodiscard]] std::optional<PreferenceValue> ValueAt(int column) const {
    switch (sqlite3_column_type(_statement, column)) {
      case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(_statement, column)};
      case SQLITE_FLOAT: return sqlite3_column_double(_statement, column);
      case SQLITE_TEXT: return TextAt(column);
      default: return std::nullopt;
    }
  }

 private:
  const PreferenceDatabase& _database;
  sqlite3_stmt* _statement = nullptr;
};

PreferenceDatabase::PreferenceDatabase(std::filesystem::path file)
    : _file(std::move(file)), _connection(nullptr, sqlite3_close) {
  CreateOwnerOnly(_file);
  sqlite3* connection = nullptr;
  const int opened = sqlite3_open_v2(_file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
  _connection.reset(connection);
  Check(opened);
  sqlite3_busy_timeout(connection, kBusyTimeoutMs);

  if (Statement check(*this, "PRAGMA integrity_check"); check.Step() && check.TextAt(0) != "ok") Check(SQLITE_CORRUPT);
  if (!EndsOnAWholePage()) Check(SQLITE_CORRUPT);
  Execute("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
}

std::filesystem::path PreferenceDatabase::MoveAside(const std::filesystem::path& file, std::string_view why) {
  std::string aside = fmt::format("{}.{}", file.string(), why);
  for (int copy = 2; std::filesystem::exists(aside); ++copy) aside = fmt::format("{}.{}-{}", file.string(), why, copy);

  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
    const std::string from = file.string() + suffix;
    if (std::rename(from.c_str(), (aside + suffix).c_str()) != 0 && errno != ENOENT) ThrowLastIoError("move", from);
  }
  return aside;
}

PreferenceEntries PreferenceDatabase::ReadAll() {
  PreferenceEntries entries;
  for (Statement rows(*this, "SELECT key, value FROM preferences"); rows.Step();) {
    if (auto value = rows.ValueAt(1)) entries.emplace(rows.TextAt(0), std::move(*value));
  }
  return entries;
}

void PreferenceDatabase::Write(const PreferenceChanges& changes) {
  Execute("BEGIN IMMEDIATE");
  try {
    Statement put(*this, "INSERT OR REPLACE INTO preferences(key, value) VALUES(?1, ?2)");
    Statement erase(*this, "DELETE FROM preferences WHERE key = ?1");
    for (const auto& [key, value] : changes) {
      Statement& statement = value ? put : erase;
      statement.Bind(1, key);
      if (value) std::visit([&](const auto& held) { statement.Bind(2, held); }, *value);
      statement.Step();
    }
    Execute("COMMIT");
  } catch (const IoError&) {
    sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

std::string PreferenceDatabase::Snapshot() const {
  sqlite3_int64 size = 0;
  const std::unique_ptr<unsigned char, void (*)(void*)> bytes(sqlite3_serialize(_connection.get(), "main", &size, 0),
                                                              sqlite3_free);
  if (!bytes) Check(SQLITE_IOERR);
  return {reinterpret_cast<const char*>(bytes.get()), static_cast<std::size_t>(size)};
}

int PreferenceDatabase::UserVersionOf(std::string_view bytes) {
  return static_cast<int>(HeaderNumberAt(bytes, kUserVersionAt));
}

void PreferenceDatabase::SetUserVersionOf(std::string& bytes, int version) {
  if (!bytes.starts_with(kHeaderStart) || bytes.size() < kUserVersionAt + 4) return;
  for (std::size_t i = 0; i < 4; ++i) {
    bytes[kUserVersionAt + i] = static_cast<char>(static_cast<std::uint32_t>(version) >> (8 * (3 - i)) & 0xFF);
  }
}

int PreferenceDatabase::UserVersion() const {
  Statement version(*this, "PRAGMA user_version");
  return version.Step() ? std::stoi(version.TextAt(0)) : 0;
}

void PreferenceDatabase::SetUserVersion(int version) {
  Execute(fmt::format("PRAGMA user_version = {}", version).c_str());
}

std::uint32_t PreferenceDatabase::ApplicationIdOf(std::string_view bytes) {
  return HeaderNumberAt(bytes, kApplicationIdAt);
}

void PreferenceDatabase::SetApplicationId(std::uint32_t id) {
  Execute(fmt::format("PRAGMA application_id = {}", static_cast<std::int32_t>(id)).c_str());
}

std::uint32_t PreferenceDatabase::ChangeCountOf(std::string_view bytes) {
  return HeaderNumberAt(bytes, kChangeCountAt);
}

/// What is missing of a page is read as zeros, and the integrity check does not look at values.
bool PreferenceDatabase::EndsOnAWholePage() const {
  Statement pageSize(*this, "PRAGMA page_size");
  return pageSize.Step() && file_size(_file) % std::stoul(pageSize.TextAt(0)) == 0;
}

void PreferenceDatabase::Execute(const char* sql) {
  Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

int PreferenceDatabase::Check(int code) const {
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
  const std::string message = fmt::format("Cannot use {}: {}", _file.string(), sqlite3_errstr(code));
  // Our statements are fixed, so a plain error means that the table is not ours.
  if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) throw DamagedDatabaseError(message);
  throw IoError(message);
}

}  // namespace Engine
