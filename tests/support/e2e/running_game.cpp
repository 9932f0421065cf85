/*
 * Runs a game session on a test device and works it through script lines. `Launch` builds the
 * session and may start a task beside it that accepts the consent form, while `Relaunch` puts a
 * quit, a jump in time and a restarted runtime before the next launch.
 */
#include "support/e2e/running_game.h"

#include <fmt/format.h>

#include <sstream>

#include "editor/staff_tools.h"
#include "engine/core/waits.h"
#include "engine/io/preferences.h"
#include "framework/services/services_manager.h"
#include "game/economy/idle_feature.h"
#include "playtest/script.h"
#include "playtest/targets.h"

namespace Testing {
namespace {

using namespace Tarnic;

Task<> AcceptConsentWhenAsked(VirtualPlatform* platform) {
  // Looks once a frame and ends when the services are initialized, so it also finishes if the form
  // never appears.
  while (ServicesManager::Instance().Status() < ServicesLocatorStatus::INITIALIZED) {
    co_await NextFrame();
    const std::optional<Vec2> point = Playtest::FindTarget("ConsentAcceptAll");
    if (!point) continue;
    platform->Send({.type = PlatformEvent::Type::FingerDown, .position = *point});
    platform->Send({.type = PlatformEvent::Type::FingerUp, .position = *point});
  }
}

}  // namespace

void RunningGame::SaveLevel(std::string_view featureId, int level) {
  Preferences::Instance().SetInt(fmt::format("{}{}", Vantoly::IdleFeature::unlockedLevelSaveKey, featureId), level);
}

void RunningGame::Launch() {
  Vantoly::InstallStaffTools();
  // Emplacing destroys the session of an earlier launch before it builds the new one.
  _session.emplace();
  if (acceptsConsent) AcceptConsentWhenAsked(&_device.platform).Forget();
}

void RunningGame::Relaunch(double secondsLater) {
  _device.Quit();
  // The clock moves between quitting and restarting, so the game meets the time as spent while
  // closed.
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
