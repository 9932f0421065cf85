#include "playtest/newcomer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "ads/fake/fake_ads_displayer.h"
#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "game/economy/online_clock.h"
#include "game/park/game_controller.h"
#include "game/popups/screen_turns.h"
#include "playtest/targets.h"

namespace Playtest {
namespace {

using namespace Vantoly;

constexpr double kStuckSeconds = 300;
constexpr double kReadingSeconds = 0.3;

/// How the names of the buttons that lead onward begin, the most welcome first. The last four lead out of the
/// staff's dialogs.
constexpr std::string_view kWaysOn[] = {
    "ConsentAcceptAll", "ConsentBack",        "RatingRemind",  "Tutorial", "Claim", "Close",
    "Cancel",           "DismissShareResult", "BackToConsole", "Blocker"};

bool IsAdCountingDown() {
  const Ref<Tarnic::Ads::FakeAdsDisplayer> ad = Scenes().Find<Tarnic::Ads::FakeAdsDisplayer>();
  return ad && ad->IsCountingDown();
}

std::optional<Target> FindWayOn(const std::vector<Target>& targets) {
  if (IsAdCountingDown()) return std::nullopt;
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
  // While the clock is being set, a greeting may be on its way.
  return game && game->IsInGame() && game->ScreenTurns().IsParkFree() &&
         OnlineClock::Instance()->status != OnlineClockStatus::Fetching && FindTarget("OpenAnimals") &&
         FindTarget("OpenBuses");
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
