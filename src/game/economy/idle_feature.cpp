/*
 * Tracks how far a feature has been bought, with the level index cached in memory and kept in the
 * local store under the feature's id. Status, next price and purchase all start from
 * CurrentLevelIndex. A -1 serves both as the index before the first purchase and as the price of a
 * level that cannot be bought.
 */
#include "game/economy/idle_feature.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/analytics/analytics_manager.h"
#include "game/park/ascend_controller.h"
#include "game/saves/local_store.h"
#include "storage/data_cache_local.h"

namespace Vantoly {
namespace {

/// Tells analytics in which park the feature was first bought.
std::string WithAscendSuffix(const std::string& id) {
  const Ref<AscendController> ascend = AscendController::Instance();
  return ascend && ascend->GetCurrentAscend() > 0 ? fmt::format("{}-{}", id, ascend->GetCurrentAscend()) : id;
}

}  // namespace

int IdleFeature::CurrentLevelIndex() const {
  // Here -1 means both "not read yet" and "nothing bought", so a locked feature asks the store on
  // each call. A stored 12 in a list of 10 levels becomes 9.
  if (_currentLevelIndex < 0) {
    const int stored = LocalStore().GetInt(unlockedLevelSaveKey + id, kNoLevel);
    // A save made with a longer list of levels, or a damaged one, reads as the nearest level that this list has.
    _currentLevelIndex = std::clamp(stored, kNoLevel, LevelCount() - 1);
  }
  return _currentLevelIndex;
}

void IdleFeature::SetCurrentLevelIndex(int index) {
  if (index == CurrentLevelIndex()) return;
  _currentLevelIndex = index;
  LocalStore().SetInt(unlockedLevelSaveKey + id, index);
}

IdleFeatureStatus IdleFeature::Status() const {
  const int index = CurrentLevelIndex();
  if (index < 0) return IdleFeatureStatus::Locked;
  return index < LevelCount() ? IdleFeatureStatus::Unlocked : IdleFeatureStatus::Maxed;
}

bool IdleFeature::CanAffordNextLevel(const Money& money) const {
  const Money price = GetNextLevelPrice();
  // Without the first test, the -1 of a missing level would pass as affordable.
  return price >= 0 && price <= money;
}

bool IdleFeature::UnlockNextLevel() {
  if (!HasNextLevel()) return false;

  std::string name = id;
  // This must be asked before the level changes, as the feature is not locked afterwards. With an
  // ascend of 2, the first purchase reports "id-2" in both calls; later ones report the plain id.
  if (IsLocked()) {
    name = WithAscendSuffix(id);
    AnalyticsManager::UnlockFeature(name);
  }
  SetCurrentLevelIndex(CurrentLevelIndex() + 1);
  AnalyticsManager::UpgradeFeature(name, CurrentLevelIndex());
  return true;
}

Money IdleFeature::GetLevelPrice(int index) const { return HasLevel(index) ? levels[index].GetPrice() : Money(-1); }

void IdleFeature::SetLevelPrice(int index, const Money& price) {
  if (HasLevel(index)) levels[index].SetPrice(price);
}

void IdleFeature::SetLevelPrice(int index, std::string_view text) {
  if (const Money price = ParseBigInt(text); price >= 0) SetLevelPrice(index, price);
}

}  // namespace Vantoly
