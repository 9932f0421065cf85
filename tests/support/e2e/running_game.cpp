#include "support/e2e/running_game.h"

#include <sstream>

#include "editor/staff_tools.h"
#include "playtest/script.h"

namespace Testing {

void RunningGame::Launch() {
  Vantoly::InstallStaffTools();
  _session.emplace();
}

void RunningGame::Relaunch(double secondsLater) {
  _device.Quit();
  _device.platform.Advance(secondsLater);
  _device.Restart();
  Launch();
}

std::string RunningGame::Play(const std::string& lines) {
  std::istringstream input(lines);
  std::ostringstream output;
  Playtest::Script(player, output).Run(input);
  return output.str();
}

}  // namespace Testing
