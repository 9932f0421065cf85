/*
 * Runs a script of player actions against the game on a virtual device with its own clock. Play
 * sets up the device, player and script first, then the runtime, the save, an optional back end in
 * the same process, and last the session. Locals die in reverse order, so moving a declaration in
 * Play also changes the shutdown.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/game_options.h"
#include "app/game_session.h"
#include "editor/staff_tools.h"
#include "engine/platform/virtual_platform.h"
#include "local_backend/backend.h"
#include "playtest/script.h"

namespace {

using namespace Engine;

struct Options {
  Vantoly::GameOptions game;
  uint64_t seed = 1;
  int64_t nowUnixSeconds = VirtualPlatform::kDefaultStart.time_since_epoch().count();
  bool withBackend = false;
  bool isStaff = false;
  std::string script;

  // CLI11 keeps references to these fields and fills them during the parse, so the object must
  // stay where it is until then.
  void AddTo(CLI::App& commandLine) {
    game.AddTo(commandLine);
    commandLine.add_option("--seed", seed, "Seeds the game's random numbers and the monkey");
    // The upper bound lies in the year 2191. Together with the 1e9 s that one script line may
    // wait, it makes 8e9 s, which still fits a 64-bit count of nanoseconds (about 9.2e9 s).
    commandLine.add_option("--now", nowUnixSeconds, "The device's time at start, in Unix seconds")
        ->check(CLI::Range(int64_t{0}, int64_t{7'000'000'000}));
    commandLine.add_flag("--backend", withBackend, "Runs the local back end in this process, on the virtual clock");
    commandLine.add_flag("--staff", isStaff, "Runs the staff program");
    commandLine.add_option("SCRIPT", script, "A script file, or - for standard input")->required();
  }
};

int Play(const Options& options) {
  std::ifstream file;
  // For "-" the file stays unopened, and is_open() later picks standard input by that.
  if (options.script != "-") {
    file.open(options.script);
    if (!file) throw Playtest::Failure("cannot read " + options.script);
  }

  VirtualPlatform platform;
  platform.seed = options.seed;
  if (options.game.size) platform.screen = ScreenFacts::OfSize(*options.game.size);
  platform.SetWallClock(std::chrono::sys_seconds(std::chrono::seconds(options.nowUnixSeconds)));

  const LogListener printer(PrintToStandardError);
  Playtest::Player player(platform);
  Playtest::Script script(player, std::cout);
  RuntimeConfig config = options.game.ToConfig(options.isStaff);
  const std::filesystem::path backendDir = config.dataDir / "backend";
  if (options.withBackend) {
    // The path is worked out here because the runtime is built from this config before the back
    // end exists.
    config.settingsDirs.insert(config.settingsDirs.begin(), LocalBackend::Backend::SettingsDirOf(backendDir));
  }
  std::optional<LocalBackend::Backend> backend;  // which outlives the game, for what it sends as it quits
  const Runtime runtime(platform, config);
  // The back end keeps its state in the save and writes its settings there at once, so a save that must be refused is
  // refused first.
  Vantoly::OpenSave();
  // The clock is asked at each call, so the back end sees the time that the script lets pass.
  if (options.withBackend) backend.emplace(backendDir, [&platform] { return platform.WallClock(); });
  Vantoly::InstallStaffTools();
  const Vantoly::GameSession session;
  // Script::Run turns each std::exception of a line into a Failure, so this one handler sees them
  // all.
  try {
    script.Run(file.is_open() ? file : std::cin);
  } catch (const Playtest::Failure&) {
    session.ThrowIfFailed();  // the cause, where the line was only the casualty
    throw;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App commandLine("Plays Vantoly from a script, on a virtual device.", "playtest");
  Options options;
  options.AddTo(commandLine);
  return Vantoly::RunProgram(commandLine, argc, argv, [&] { return Play(options); });
}
