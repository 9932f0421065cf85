#pragma once

#include <filesystem>

namespace Testing {

/// Runs the statements on a database file as another program would, past the game's own store. Fails the test where
/// they fail.
void ExecuteSql(const std::filesystem::path& file, const char* sql);

/// Runs the statements on the file and leaves them as a crash just before the journal is deleted would: the commit has
/// written the file, and the journal beside it that undoes them is still there.
void CutOffInItsCommit(const std::filesystem::path& file, const char* sql);

}  // namespace Testing
