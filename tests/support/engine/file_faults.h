#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/enum_names.h"

namespace Testing {

/// How a program is stopped at a change of a file: killed before it, as a crash would, or with the call failing.
enum class FileFault { Kill, Fail };
ENUM_NAMES(FileFault, Kill, Fail)

/// Runs a child program with `file_faults.so` preloaded, which counts the calls that change the watched files (each
/// create, write, sync, truncation, change of modes, rename, link and unlink, by path or descriptor) and stops the
/// program at one of them. Nothing in the program knows of it.
struct FileFaults {
  /// Files and folders are watched where their paths start with one of these.
  std::vector<std::filesystem::path> watched;
  /// Where files are made before they are renamed into place, and how those that become watched files begin.
  std::filesystem::path staging;
  std::string stagedStart;
  /// The number of the call to stop at, from 1. With 0 the calls are only counted.
  int stopAt = 0;
  FileFault fault = FileFault::Kill;
  /// Where the calls are listed, see `FileCalls`.
  std::filesystem::path log;
  /// Where, if anywhere, a watched database is copied as each transaction finds it, see `FileCalls::kept`.
  std::filesystem::path keep;

  /// The command, run with the faults.
  [[nodiscard]] std::vector<std::string> Command(const std::vector<std::string>& command) const;
};

/// What a program run with `FileFaults` did, read from its log.
struct FileCalls {
  [[nodiscard]] static FileCalls Read(const std::filesystem::path& log);

  /// Each call counted, in order, as "CALL PATH", or "CALL FROM TO" for a rename or a link: the first is number 1.
  std::vector<std::string> calls;
  /// Each watched file that was opened without a change.
  std::vector<std::string> opened;
  /// For each line that the program printed, how many calls had been made when it did.
  std::vector<int> callsBeforeLine;

  /// The copy kept in `FileFaults::keep` as call `number` began a transaction's journal: the file as the last
  /// transaction left it, with any journal that was beside it at "FILE-journal".
  [[nodiscard]] static std::filesystem::path Kept(const std::filesystem::path& keep, int number) {
    return keep / std::to_string(number);
  }
};

}  // namespace Testing
