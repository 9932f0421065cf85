/*
 * Takes a snapshot of the running game as one JSON object. GameState begins with the active scene,
 * merges in the park's fields and adds the status of each service. Without a GameController the
 * park's fields come from NoParkState instead, so a reader finds the same keys in every scene.
 */
#include "playtest/game_state.h"

#include "engine/scene/scene_manager.h"
#include "framework/services/services_manager.h"
#include "game/economy/currency_controller.h"
#include "game/economy/idle_features_levels_prices_scriptable.h"
#include "game/hud/ui_controller.h"
#include "game/park/ascend_controller.h"
#include "game/park/game_controller.h"
#include "game/tutorial/onboarding_manager.h"
#include "game/visitors/crowd_controller.h"

namespace Playtest {
namespace {

using namespace Vantoly;

Json ServiceStatuses() {
  Json statuses = Json::Object();
  for (const auto& service : Tarnic::ServicesManager::Instance().Services()) {
    statuses.Set(service->TypeName(), EnumName(service->Status()));
  }
  return statuses;
}

Json Levels(IdleFeaturesLevelsPricesScriptable& asset) {
  Json levels = Json::Object();
  asset.ForEachFeature([&](const IdleFeature& feature) { levels.Set(feature.id, feature.CurrentLevelIndex()); });
  return levels;
}

// Needs the ascend, onboarding and crowd singletons to exist whenever the GameController does, as
// it goes through them unchecked. Amounts of money are given as text, counts as numbers.
Json ParkState(const GameController& game) {
  return Json::Object{{"money", game.CurrencyController().GetCurrentMoney().ToString()},
                      {"ticket", game.CurrencyController().GetCurrentTicketCost().ToString()},
                      {"income", game.UiController().GetEarnings().ToString()},
                      {"ascend", AscendController::Instance()->GetCurrentAscend()},
                      {"inTutorial", OnboardingManager::Instance()->IsInTuto()},
                      {"inUI", game.UiController().IsInUI()},
                      {"visitors", CrowdController::Instance()->GetSpawnedCrowdBehaviours().size()},
                      {"levels", Levels(game.IdleFeaturesLevelsPricesScriptable())}};
}

// Has to match ParkState in keys and kinds of value, so a field added there belongs here too.
Json NoParkState() {
  return Json::Object{{"money", "0"},        {"ticket", "0"}, {"income", "0"}, {"ascend", 0},
                      {"inTutorial", false}, {"inUI", false}, {"visitors", 0}, {"levels", Json::Object()}};
}

}  // namespace

Json GameState() {
  // Empty outside the park, which is how the two cases below are told apart.
  const Ref<GameController> game = GameController::Instance();
  Json state = Json::Object{{"scene", Scenes().ActiveScene().Name()}};
  state.Merge(game ? ParkState(*game) : NoParkState());
  return state.Set("services", ServiceStatuses());
}

}  // namespace Playtest
