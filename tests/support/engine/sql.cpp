/*
 * Runs SQL on a database file directly through SQLite, either to the end or with the commit broken
 * off at its last step. For the latter, a file system layer refuses to delete the journal.
 */
#include "support/engine/sql.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string_view>

namespace Testing {
namespace {

/// The system's file operations, but that a journal cannot be deleted.
class JournalKept {
 public:
  static constexpr const char* kName = "journal-kept";

  JournalKept() : _vfs(*sqlite3_vfs_find(nullptr)) {
    System() = sqlite3_vfs_find(nullptr);
    _vfs.zName = kName;
    // SQLite takes a plain function pointer here, so the lambda can capture nothing and reaches
    // the system's layer through the static `System`.
    _vfs.xDelete = [](sqlite3_vfs*, const char* file, int syncFolder) {
      if (std::string_view(file).ends_with("-journal")) return SQLITE_IOERR_DELETE;
      return System()->xDelete(System(), file, syncFolder);
    };
    // The 0 keeps it from becoming the default: only connections that ask for `kName` use it.
    // SQLite keeps the pointer to `_vfs`, hence no copies.
    sqlite3_vfs_register(&_vfs, 0);
  }
  JournalKept(const JournalKept&) = delete;
  JournalKept& operator=(const JournalKept&) = delete;
  ~JournalKept() { sqlite3_vfs_unregister(&_vfs); }

 private:
  static sqlite3_vfs*& System() {
    static sqlite3_vfs* system = nullptr;
    return system;
  }

  sqlite3_vfs _vfs;
};

}  // namespace

void ExecuteSql(const std::filesystem::path& file, const char* sql) {
  sqlite3* connection = nullptr;
  sqlite3_open(file.c_str(), &connection);
  EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(connection);
  sqlite3_close(connection);
}

void CutOffInItsCommit(const std::filesystem::path& file, const char* sql) {
  // Declared first so that it stays registered until the connection is closed.
  const JournalKept vfs;
  sqlite3* connection = nullptr;
  // Without the create flag, the file must exist already.
  sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, JournalKept::kName);
  EXPECT_NE(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(connection);
  EXPECT_TRUE(std::filesystem::exists(file.string() + "-journal"));
}

}  // namespace Testing
