#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/engine/temp_dir.h"

namespace Testing {

/// The path of one of the project's programs, in the build that the test belongs to.
[[nodiscard]] std::string ProgramPath(std::string_view name);

/// Whether `condition` comes to hold within three minutes. Between two looks a tiny program runs, which paces the loop.
[[nodiscard]] bool ComesToHold(const std::function<bool()>& condition);

/// A real process. It is killed if it still runs when this goes.
class ChildProcess {
 public:
  /// The program is looked up on the PATH. To set variables, run it through `env`.
  explicit ChildProcess(const std::vector<std::string>& command, std::string_view input = {});
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  /// The next line of its standard output; nothing once that has ended.
  [[nodiscard]] std::optional<std::string> ReadLine();
  /// Its standard error so far.
  [[nodiscard]] std::string Log() const;

  [[nodiscard]] pid_t Id() const { return _process; }
  void Signal(int signal) const;
  /// Its exit status, or 128 plus the signal that ended it.
  int Wait();

 private:
  TempDir _folder;
  pid_t _process = 0;
  int _output = -1;
  std::optional<int> _status;
};

}  // namespace Testing
