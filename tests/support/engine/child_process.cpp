/*
 * Starts a real program, reads its standard output through a pipe and collects its exit status.
 * Input and error output go through files in a temporary folder, so neither can block on a full
 * pipe. `_status` stays empty until `Wait` has reaped the process.
 */
#include "support/engine/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <stdexcept>

#include "engine/io/files.h"

namespace Testing {

std::string ProgramPath(std::string_view name) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

bool ComesToHold(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    ChildProcess({"true"}).Wait();
  }
  return true;
}

ChildProcess::ChildProcess(const std::vector<std::string>& command, std::string_view input) {
  std::array<int, 2> output{};
  // Close-on-exec keeps the child from inheriting either end as such; the copy that `dup2` makes
  // as its standard output stays open.
  if (pipe2(output.data(), O_CLOEXEC) != 0) throw std::runtime_error("No pipe.");
  _output = output[0];
  _folder.Write("input", input);

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, (_folder.Path() / "input").c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&streams, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, (_folder.Path() / "log").c_str(), O_WRONLY | O_CREAT, 0600);

  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  const int error = posix_spawnp(&_process, arguments.front(), &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  // While this end stayed open here, `ReadLine` would never see the output end.
  close(output[1]);
  if (error != 0) throw std::runtime_error("Cannot start " + command.front());
}

ChildProcess::~ChildProcess() {
  Signal(SIGKILL);
  Wait();
  close(_output);
}

std::optional<std::string> ChildProcess::ReadLine() {
  std::string line;
  // Reading single bytes takes nothing beyond the newline. A last line without a newline is
  // dropped: "a\nb" gives "a" and then nothing.
  for (char next = 0; read(_output, &next, 1) == 1; line += next) {
    if (next == '\n') return line;
  }
  return std::nullopt;
}

std::string ChildProcess::Log() const { return Engine::Files::Read(_folder.Path() / "log").value_or(""); }

void ChildProcess::Signal(int signal) const {
  // Once the process is reaped, its number may belong to another one, so no signal is sent.
  if (!_status) kill(_process, signal);
}

int ChildProcess::Wait() {
  if (_status) return *_status;
  int status = 0;
  waitpid(_process, &status, 0);
  // An exit with 3 gives 3, and a death by `SIGKILL` gives 128 + 9 = 137. The stored result serves
  // later calls, as a process can be reaped only once.
  return *(_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

}  // namespace Testing
