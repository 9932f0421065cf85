/*
 * Runs the back end as a program of its own until a signal stops it, with exit code 1 if it
 * throws.
 */
#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>

#include "local_backend/backend.h"

namespace {

void ServeUntilSignalled(const std::filesystem::path& stateDir, int port) {
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  // Blocked signals stay pending for `sigwait`. Unblocked, their default action would end the
  // process without running the back end's destructor.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);  // before the server's threads, which inherit it

  const LocalBackend::Backend backend(stateDir, std::chrono::system_clock::now, port);
  std::cout << "Listening on " << backend.Url() << "; the settings overlay is " << backend.SettingsDir().string()
            << '\n'
            << std::flush;
  int received = 0;
  // The main thread sleeps here while the server's threads answer. Returning destroys the back
  // end, which ends any held requests.
  sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path stateDir;
  int port = 0;
  CLI::App commandLine("Stands in for Vantoly's servers, on this machine only.", "local_backend");
  commandLine.add_option("--state-dir", stateDir, "Keeps the state, and the settings overlay in DIR/settings")
      ->option_text("DIR")
      ->required();
  commandLine.add_option("--port", port, "The loopback port (default: any free one)")->check(CLI::Range(0, 65535));
  // This macro returns from `main` by itself after `--help` or a bad argument.
  CLI11_PARSE(commandLine, argc, argv);

  try {
    ServeUntilSignalled(stateDir, port);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "local_backend: " << error.what() << '\n';
    return 1;
  }
}
