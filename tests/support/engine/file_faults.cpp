/*
 * Passes the fault settings to the preloaded library as environment variables, and turns the log
 * of a run into lists. A test runs what `Command` returns and then gives the same log path to
 * `Read`.
 */
#include "support/engine/file_faults.h"

#include <fmt/format.h>

#include "engine/data/text.h"
#include "engine/io/files.h"
#include "support/engine/child_process.h"

namespace Testing {

std::vector<std::string> FileFaults::Command(const std::vector<std::string>& command) const {
  std::vector<std::string> paths;
  for (const std::filesystem::path& path : watched) paths.push_back(path.string());
  std::vector<std::string> withFaults = {
      "env",
      "LD_PRELOAD=" + ProgramPath("file_faults.so"),
      "FILE_FAULTS_WATCH=" + Engine::Text::Join(paths, ":"),
      "FILE_FAULTS_STAGING=" + staging.string(),
      "FILE_FAULTS_STAGED_START=" + stagedStart,
      fmt::format("FILE_FAULTS_AT={}", stopAt),
      fmt::format("FILE_FAULTS_MODE={}", fault == FileFault::Kill ? "kill" : "fail"),
      "FILE_FAULTS_LOG=" + log.string(),
      "FILE_FAULTS_KEEP=" + keep.string(),
  };
  // The command goes last, because `env` runs the first word that is not an assignment.
  withFaults.insert(withFaults.end(), command.begin(), command.end());
  return withFaults;
}

FileCalls FileCalls::Read(const std::filesystem::path& log) {
  FileCalls read;
  // A log that cannot be read counts as empty and gives empty lists.
  for (const std::string_view line : Engine::Text::Split(Engine::Files::Read(log).value_or(""), '\n')) {
    const std::size_t space = line.find(' ');
    // Skips lines without a number and a call, such as the empty piece after the last newline.
    if (space == std::string_view::npos) continue;
    const std::string_view call = line.substr(space + 1);
    // "4 output" adds 4 to `callsBeforeLine`, "5 open /a" adds "/a" to `opened`, and "5 write /a"
    // adds "write /a" to `calls`, where the position stands for the number.
    if (call == "output") {
      read.callsBeforeLine.push_back(std::stoi(std::string(line.substr(0, space))));
    } else if (call.starts_with("open ")) {
      read.opened.emplace_back(call.substr(5));
    } else {
      read.calls.emplace_back(call);
    }
  }
  return read;
}

}  // namespace Testing
