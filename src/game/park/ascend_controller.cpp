/*
 * Keeps the current ascend level and the prices and multipliers read for it, and switches the
 * scene objects to match. Init loads the stored level first and then fills the two lists, which
 * the product of multipliers needs. NextAscend raises the level in memory and hands over to
 * GameController, whose reset later calls SaveCurrentAscend.
 */
#include "game/park/ascend_controller.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "game/analytics/analytics_manager.h"
#include "game/economy/currency_controller.h"
#include "game/economy/idle_features_levels_prices_scriptable.h"
#include "game/economy/static_strings.h"
#include "game/park/game_controller.h"
#include "game/park/park_size.h"
#include "game/saves/local_store.h"
#include "storage/data_cache_local.h"

namespace Vantoly {

Ref<AscendController> AscendController::Instance() { return Slot<Ref<AscendController>>(); }

int AscendController::ReadStoredAscend() {
  return std::clamp(LocalStore().GetInt(StaticStrings::CurrentAscend, 0), 0, kLastAscend);
}

void AscendController::Init() {
  Slot<Ref<AscendController>>() = this;
  _currentAscend = ReadStoredAscend();
  SetAscend();

  // Emptied first, so that a repeated Init does not append a second set behind the first.
  _ascendCost.clear();
  _listCoefByAscend.clear();
  const auto& ascendFeatures = _ascendStat->GetCategoryFeatures(StaticStrings::CategoryAscends);
  for (int ascend = 0; ascend < kAscendCount; ++ascend) {
    const IdleFeatureLevel& level = ascendFeatures.at(ascend).levels.at(0);
    _ascendCost.push_back(ParseBigInt(level.stringPrice));
    _listCoefByAscend.push_back(level.GetData<int>("multiplier"));
  }
  _currentMultiplier = GetCurrentMultiplier();
}

int AscendController::GetCurrentMultiplier() const {
  int product = 1;
  // With multipliers 1, 2 and 3 for levels 0 to 2, level 2 gives 1 * 2 * 3 = 6.
  for (int ascend = 0; ascend <= _currentAscend; ++ascend) product *= GetMultiplierByAscend(ascend);
  Log::Info(fmt::format("Current Coef : {}", product));
  return product;
}

int AscendController::GetNbEnclosByAscend() const { return EnclosCountAt(_currentAscend); }

// At level 2 this is the count of level 1, 4 * 1 + 6 = 10; at level 0 it asks for level -1 and
// gets 0.
int AscendController::GetNbEnclosDiscoveredByAscend() const { return EnclosCountAt(_currentAscend - 1); }

bool AscendController::CanBuy(const BigInt& money) const {
  // The bound is tested first because at the last level there is no next cost, and `at` would
  // throw.
  return _currentAscend + 1 < std::ssize(_ascendCost) && money >= GetCostByAscend(_currentAscend + 1);
}

void AscendController::SetAscend() {
  // Enclosure groups add up from level to level, while just one park layout is active at a time.
  for (int i = 0; i < std::ssize(_enclosAscendObjects); ++i) _enclosAscendObjects[i]->SetActive(i <= _currentAscend);
  for (int i = 0; i < std::ssize(_parcsAscendObjects); ++i) _parcsAscendObjects[i]->SetActive(i == _currentAscend);
}

void AscendController::NextAscend() {
  if (_gameController->IsAscending() || !CanBuy(_gameController->CurrencyController().GetCurrentMoney())) return;

  ++_currentAscend;
  AnalyticsManager::Ascend(_currentAscend);
  SetAscend();
  _gameController->Ascend();
  _currentMultiplier = GetCurrentMultiplier();
}

void AscendController::SaveCurrentAscend() const { LocalStore().SetInt(StaticStrings::CurrentAscend, _currentAscend); }

}  // namespace Vantoly
