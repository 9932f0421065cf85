#include "playtest/newcomer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/time.h"
#include "game/hud/ui_controller.h"
#include "game/park/game_controller.h"
#include "game/tutorial/onboarding_manager.h"
#include "playtest/targets.h"

namespace Playtest {
namespace {

using namespace Vantoly;

constexpr double kStuckSeconds = 300;
constexpr double kReadingSeconds = 0.3;

/// How the names of the buttons that lead onward begin, the most welcome first.
constexpr std::string_view kWaysOn[] = {"ConsentAcceptAll", "RatingRemind", "Tutorial", "Claim", "Close"};

std::optional<Target> FindWayOn(const std::vector<Target>& targets) {
  for (const std::string_view way : kWaysOn) {
    for (const Target& target : targets) {
      if (target.name.starts_with(way)) return target;
    }
  }
  // A tutorial leaves only the button that it points at.
  if (targets.size() == 1 && GameController::Instance()) return targets.front();
  return std::nullopt;
}

}  // namespace

bool IsInFreePark() {
  const Ref<GameController> game = GameController::Instance();
  return game && game->IsInGame() && !game->UiController().IsInUI() && !OnboardingManager::Instance()->IsInTuto() &&
         FindTarget("OpenAnimals") && FindTarget("OpenBuses");
}

void ReachFreePark(Player& player) {
  const double deadline = Time::Real() + kStuckSeconds;
  while (!IsInFreePark()) {
    std::vector<Target> targets = FindTargets();
    std::erase_if(targets, [](const Target& target) { return target.name == "OpenEditor"; });  // invisible, for staff
    if (Time::Real() > deadline || Runtime::Current().IsQuitRequested()) {
      std::vector<std::string> names;
      for (const Target& target : targets) names.push_back(target.name);
      throw Failure(fmt::format("found no way to the free park; what can be tapped: {}", names));
    }
    if (const auto way = FindWayOn(targets)) player.Tap(way->point);
    player.RunSeconds(kReadingSeconds);
  }
}

}  // namespace Playtest
