/*
 * Defines the command line, turns the parsed options into the runtime's configuration, and maps
 * the way a run ends to an exit status. AddTo must come before RunProgram, which parses and then
 * calls the given run function; ToConfig is meant for that function, when the options have their
 * values. Errors from parsing and from the run end up in the same handlers.
 */
#include "app/game_options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/data/numbers.h"
#include "engine/data/text.h"
#include "engine/io/data_folder.h"
#include "engine/platform/window.h"

namespace Vantoly {
namespace {

constexpr int kFailureStatus = 1;
constexpr int kUsageStatus = 2;

constexpr int kLargestSide = 4096;

glm::ivec2 ParseSize(const std::string& text) {
  constexpr glm::ivec2 kSmallest = Engine::Window::kSmallestSize;
  // Both limits are included. The test for a missing number comes first, because reading an empty
  // optional is undefined.
  const auto isSide = [](std::optional<int> pixels, int least) {
    return pixels && *pixels >= least && *pixels <= kLargestSide;
  };
  const std::vector<std::string> sides = Engine::Text::Split(text, 'x');
  // Exactly two parts are needed, so "540" and "540x960x2" are refused. "5000x960" has two, but
  // fails because 5000 is above 4096.
  if (sides.size() == 2) {
    const auto width = Engine::ParseNumber<int>(sides[0]);
    const auto height = Engine::ParseNumber<int>(sides[1]);
    if (isSide(width, kSmallest.x) && isSide(height, kSmallest.y)) return {*width, *height};
  }
  throw CLI::ValidationError("--size", fmt::format("expected a size such as 540x960, from {}x{} to {}x{}", kSmallest.x,
                                                   kSmallest.y, kLargestSide, kLargestSide));
}

}  // namespace

// The options are bound to this object's members and the size callback holds its address, so it
// must stay in place until parsing is over.
void GameOptions::AddTo(CLI::App& commandLine) {
  commandLine.add_option("--data-dir", dataDir, "Where the save is kept (default: $XDG_DATA_HOME/vantoly)")
      ->option_text("DIR");
  // Without extra arguments each --settings takes one folder, so several need the option repeated.
  // A folder that does not exist is refused during parsing.
  commandLine
      .add_option("--settings", settingsDirs, "A folder of settings to merge over the packaged ones; repeatable")
      ->option_text("DIR")
      ->allow_extra_args(false)
      ->check(CLI::ExistingDirectory);
  commandLine
      .add_option_function<std::string>(
          "--size", [this](const std::string& text) { size = ParseSize(text); }, "The screen's size (default: 540x960)")
      ->option_text("WxH");
  commandLine.set_version_flag("--version", "Vantoly " VANTOLY_VERSION);
}

Engine::RuntimeConfig GameOptions::ToConfig(bool isStaffProgram) const {
  return {.productName = "Vantoly",
          .version = VANTOLY_VERSION,
          .dataDir = dataDir.empty() ? Engine::DataFolder::DefaultPath("vantoly") : dataDir,
          .settingsDirs = settingsDirs,
          .isStaffProgram = isStaffProgram};
}

int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& run,
               const std::function<void(const std::exception&)>& alsoShow) {
  // Prints the error after the program's name and passes the status through, so that a handler can
  // return it directly.
  const auto fail = [&](const std::exception& error, int status) {
    fmt::print(stderr, "{}: {}\n", commandLine.get_name(), error.what());
    return status;
  };
  try {
    commandLine.parse(argc, argv);
    return run();
  } catch (const CLI::Success& helpOrVersion) {
    return commandLine.exit(helpOrVersion);
  } catch (const CLI::ParseError& error) {
    return fail(error, kUsageStatus);
  } catch (const std::exception& error) {
    // Printed first, so the terminal has the reason even while alsoShow waits for the user. Usage
    // errors never reach alsoShow.
    const int status = fail(error, kFailureStatus);
    // An empty std::function would throw when called.
    if (alsoShow) alsoShow(error);
    return status;
  }
}

}  // namespace Vantoly
