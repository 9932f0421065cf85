#include "engine/io/preference_database.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <vector>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/data/guid.h"
#include "engine/io/file_descriptor.h"

namespace Engine {
namespace {

constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kPreferencesTable = "preferences(key TEXT PRIMARY KEY, value)";
constexpr const char* kSavesTable = "saves(line TEXT PRIMARY KEY, count INTEGER NOT NULL) WITHOUT ROWID";  // one page

/// What SQLite may keep beside a database, named after it.
constexpr std::array kJournalSuffixes{"-journal", "-wal", "-shm"};

constexpr std::string_view kHeaderStart{"SQLite format 3\0", 16};
// How many times the file has been written to, four bytes of the header, most significant first.
constexpr std::size_t kChangeCountAt = 24;

std::uint32_t ChangeCountOf(std::string_view bytes) {
  if (!bytes.starts_with(kHeaderStart) || bytes.size() < kChangeCountAt + 4) return 0;
  std::uint32_t number = 0;
  for (std::size_t i = 0; i < 4; ++i) number = number << 8 | static_cast<unsigned char>(bytes[kChangeCountAt + i]);
  return number;
}

/// Nothing where there is no memory for it.
std::optional<std::string> Serialize(sqlite3* connection) {
  sqlite3_int64 size = 0;
  const std::unique_ptr<unsigned char, void (*)(void*)> bytes(sqlite3_serialize(connection, "main", &size, 0),
                                                              sqlite3_free);
  if (!bytes) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(bytes.get()), static_cast<std::size_t>(size));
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

  [[nodiscard]] std::int64_t IntAt(int column) const { return sqlite3_column_int64(_statement, column); }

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

SaveHistory::Comparison SaveHistory::Compare(const SaveHistory& other) const {
  if (!line) return {};  // no saves
  std::optional<std::int64_t> shared;
  for (const auto& [each, count] : lines) {
    if (const auto followed = other.lines.find(each); followed != other.lines.end()) {
      shared = std::max(shared.value_or(0), std::min(count, followed->second));
    }
  }
  if (!shared) return {.course = Course::Apart, .savesSince = saves, .otherSavesSince = other.saves};

  Comparison comparison{.savesSince = saves - *shared, .otherSavesSince = other.saves - *shared};
  const auto followed = other.lines.find(*line);
  if (followed != other.lines.end() && followed->second >= saves) return comparison;
  comparison.course = other.line == line ? Course::Ahead : Course::Parted;
  comparison.isOnALineOfItsOwn = followed == other.lines.end();
  return comparison;
}

PreferenceDatabase::PreferenceDatabase(std::filesystem::path file)
    : _file(std::move(file)), _connection(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int opened = sqlite3_open_v2(_file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
  _connection.reset(connection);
  Check(opened);
  sqlite3_busy_timeout(connection, kBusyTimeoutMs);

  if (Statement check(*this, "PRAGMA integrity_check"); check.Step() && check.TextAt(0) != "ok") Check(SQLITE_CORRUPT);
  if (!EndsOnAWholePage()) Check(SQLITE_CORRUPT);
  _history = ReadHistory();
}

std::string PreferenceDatabase::Empty() {
  sqlite3* connection = nullptr;
  const int opened = sqlite3_open(":memory:", &connection);
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> owned(connection, sqlite3_close);
  const std::string schema = fmt::format("CREATE TABLE {}; CREATE TABLE {}", kPreferencesTable, kSavesTable);
  std::optional<std::string> bytes;
  if (opened == SQLITE_OK && sqlite3_exec(connection, schema.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) {
    bytes = Serialize(connection);
  }
  if (!bytes) throw IoError(fmt::format("Cannot make a new database: {}", sqlite3_errmsg(connection)));
  return std::move(*bytes);
}

std::filesystem::path PreferenceDatabase::AsideName(const std::filesystem::path& file, std::string_view why) {
  // A journal that a crash left linked to a name ahead of its file belongs with this one, and keeps the name free.
  const auto isFree = [&](const std::string& aside) {
    std::error_code ignored;
    if (exists(std::filesystem::symlink_status(aside, ignored))) return false;
    return std::ranges::all_of(kJournalSuffixes, [&](const char* suffix) {
      const std::string journal = aside + suffix;
      return !exists(std::filesystem::symlink_status(journal, ignored)) ||
             std::filesystem::equivalent(journal, file.string() + suffix, ignored);
    });
  };
  std::string aside = fmt::format("{}.{}", file.string(), why);
  for (int copy = 2; !isFree(aside); ++copy) aside = fmt::format("{}.{}-{}", file.string(), why, copy);
  return aside;
}

void PreferenceDatabase::MoveAside(const std::filesystem::path& file, const std::filesystem::path& aside,
                                   const std::filesystem::path& stagingFolder) {
  std::error_code ignored;
  if (is_symlink(file, ignored)) {
    // The player's link stays, and what it leads to is written over once its bytes are kept.
    const std::string target = canonical(file, ignored).string();
    for (const char* suffix : kJournalSuffixes) {
      if (const auto bytes = Files::Read(target + suffix)) {
        Files::WriteAtomically(aside.string() + suffix, *bytes, stagingFolder);
      }
    }
    if (const auto bytes = Files::Read(target)) Files::WriteAtomically(aside, *bytes, stagingFolder);
    return;
  }
  std::vector<std::string> linked;
  std::vector<std::pair<std::string, std::string>> renamedAfter;  // where the disk has no links
  for (const char* suffix : kJournalSuffixes) {
    const std::string from = file.string() + suffix;
    const std::string to = aside.string() + suffix;
    if (link(from.c_str(), to.c_str()) == 0) {
      linked.push_back(from);
    } else if (const int cause = errno; cause == EEXIST && std::filesystem::equivalent(from, to, ignored)) {
      linked.push_back(from);
    } else if (cause == EPERM || cause == EOPNOTSUPP || cause == EMLINK) {
      renamedAfter.emplace_back(from, to);
    } else if (cause != ENOENT) {
      errno = cause;
      ThrowLastIoError("move", from);
    }
  }
  if (std::rename(file.c_str(), aside.c_str()) != 0 && errno != ENOENT) ThrowLastIoError("move", file);
  for (const std::string& journal : linked) Files::Delete(journal);
  for (const auto& [from, to] : renamedAfter) {
    if (std::rename(from.c_str(), to.c_str()) != 0 && errno != ENOENT) ThrowLastIoError("move", from);
  }
}

PreferenceEntries PreferenceDatabase::ReadAll() {
  PreferenceEntries entries;
  for (Statement rows(*this, "SELECT key, value FROM preferences"); rows.Step();) {
    if (auto value = rows.ValueAt(1)) entries.emplace(rows.TextAt(0), std::move(*value));
  }
  return entries;
}

void PreferenceDatabase::Write(const PreferenceChanges& changes, NewLine newLine) {
  SaveHistory next = _history;
  if (newLine == NewLine::StandingIn) {
    next.line = fmt::format("{}{}", SaveHistory::kStandInMark, Guid::New().ToDigits());
  } else if (newLine == NewLine::OfItsOwn || !next.line || next.IsOfAnEarlierVersion()) {
    next.line = Guid::New().ToDigits();
  }
  next.lines.insert_or_assign(*next.line, ++next.saves);

  const bool isFirstSave = !_history.line || _history.IsOfAnEarlierVersion();
  Execute("BEGIN IMMEDIATE");
  try {
    if (isFirstSave) Execute(fmt::format("CREATE TABLE IF NOT EXISTS {}", kSavesTable).c_str());
    Statement put(*this, "INSERT OR REPLACE INTO preferences(key, value) VALUES(?1, ?2)");
    Statement erase(*this, "DELETE FROM preferences WHERE key = ?1");
    for (const auto& [key, value] : changes) {
      Statement& statement = value ? put : erase;
      statement.Bind(1, key);
      if (value) std::visit([&](const auto& held) { statement.Bind(2, held); }, *value);
      statement.Step();
    }
    // The new line's row, and in a file of an earlier version also the row of the line that it leaves, which shows a
    // copy of it as it was to be behind this one.
    Statement count(*this, "INSERT OR REPLACE INTO saves(line, count) VALUES(?1, ?2)");
    for (const auto& [each, saves] : next.lines) {
      const auto kept = _history.lines.find(each);
      if (!isFirstSave && kept != _history.lines.end() && kept->second == saves) continue;
      count.Bind(1, each);
      count.Bind(2, saves);
      count.Step();
    }
    Execute("COMMIT");
  } catch (const IoError&) {
    sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  _history = std::move(next);
}

std::string PreferenceDatabase::Snapshot() const {
  std::optional<std::string> bytes = Serialize(_connection.get());
  if (!bytes) Check(SQLITE_NOMEM);
  return std::move(*bytes);
}

/// A file of an earlier version kept no history, and its header's count of transactions, which a copy of it counts the
/// same, stands in for its count of saves. The count is read once the open has undone what a crash left half done.
SaveHistory PreferenceDatabase::ReadHistory() const {
  SaveHistory history;
  if (Statement table(*this, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'saves'"); !table.Step()) {
    history.line = SaveHistory::kEarlierLine;
    history.saves = ChangeCountOf(Files::Read(_file).value_or(""));
    history.lines.emplace(SaveHistory::kEarlierLine, history.saves);
    return history;
  }
  for (Statement rows(*this, "SELECT line, count FROM saves"); rows.Step();) {
    const std::int64_t count = rows.IntAt(1);
    history.lines.insert_or_assign(rows.TextAt(0), count);
    if (count > history.saves || !history.line) {
      history.line = rows.TextAt(0);
      history.saves = count;
    }
  }
  return history;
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
