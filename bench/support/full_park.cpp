/*
 * Prepares a save of the last park, launches the game on it and tops up the crowd. The constructor
 * writes the save, so it must run before `Open`, which launches, plays and then returns with the
 * crowd in place.
 */
#include "support/full_park.h"

#include "engine/core/waits.h"
#include "engine/io/preferences.h"
#include "game/economy/idle_features_levels_prices_scriptable.h"
#include "game/economy/static_strings.h"
#include "game/entry/entry_queue.h"
#include "game/entry/entry_queue_controller.h"
#include "game/park/game_controller.h"
#include "game/park/park_size.h"
#include "game/tutorial/onboarding_manager.h"
#include "game/visitors/crowd_controller.h"

namespace Bench {
namespace {

using namespace Vantoly;

constexpr int kStepAfterTutorial = 15;
constexpr double kSpreadSeconds = 90;

// Has no end of its own, so `Open` forgets the task instead of awaiting it. A step calls the
// spawner at most once, and only while the count is short.
Task<> KeepVisitorsAt(int visitors) {
  while (true) {
    // Without the open gates, most of these would be turned away.
    GameController::Instance()->EntryQueueController().EntryQueue().ActivateQuickLanes(true);
    co_await GameSeconds(0.05);
    if (FullPark::Visitors() < visitors) CrowdController::Instance()->SpawnCrowdBehaviours();
  }
}

}  // namespace

FullPark::FullPark(Servers servers) : RunningGame(static_cast<TestDevice&>(*this)) {
  if (servers == Servers::Local) backend.emplace(*this);
  Preferences::Instance().SetInt(OnboardingManager::kStepKey, kStepAfterTutorial);
  Preferences::Instance().SetInt(StaticStrings::CurrentAscend, kLastAscend);
  // Levels count from 0 here: a feature with 10 levels is saved at 9.
  IdleFeaturesLevelsPricesScriptable::Instance().ForEachFeature(
      [](const IdleFeature& feature) { SaveLevel(feature.id, feature.LevelCount() - 1); });
}

void FullPark::Open(int visitors) {
  // The coarse step keeps the 90 seconds to about 1800 frames; the former value returns at the
  // end.
  const double frameSeconds = std::exchange(platform.forcedFrameSeconds, 0.05);
  Launch();
  Play("start");
  if (visitors > 0) KeepVisitorsAt(visitors).Forget();
  RunSeconds(kSpreadSeconds);
  Play("start");
  platform.forcedFrameSeconds = frameSeconds;
}

int FullPark::Visitors() { return static_cast<int>(CrowdController::Instance()->GetSpawnedCrowdBehaviours().size()); }

}  // namespace Bench
