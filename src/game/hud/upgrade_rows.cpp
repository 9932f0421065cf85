/*
 * Writes a feature's state into the widgets of one row and keeps nothing between calls. ShowLock
 * comes first and settles the locked look completely; for an owned feature it leaves the upgrade
 * and max parts to ShowLevel. The effects are separate, so that a panel can refresh its rows
 * without playing them.
 */
#include "game/hud/upgrade_rows.h"

#include "game/effects/fx_controller.h"

namespace Vantoly::UpgradeRows {
namespace {

void Show(const Ref<SceneObject>& object, bool isShown) {
  if (object) object->SetActive(isShown);
}

}  // namespace

std::string LevelText(int level) { return "LEVEL " + std::to_string(level); }

void ShowLock(const UpgradePanel& row, const IdleFeature& feature) {
  const bool isLocked = feature.IsLocked();
  Show(row.LockPanel, isLocked);
  Show(row.UnlockPanel, !isLocked);
  if (row.LockImg) row.LockImg->SetEnabled(isLocked);
  if (row.UnlockImg) row.UnlockImg->SetEnabled(!isLocked);
  // An owned row gets its price and parts from ShowLevel, so stop before touching them.
  if (!isLocked) return;

  row.TextUnlockPrice->SetText(ShortString(feature.GetLevelPrice(0)));
  Show(row.UpgradePartPanel, false);
  Show(row.MaxPanel, false);
}

void ShowLevel(const UpgradePanel& row, const IdleFeature& feature, int fromLevel, int toLevel) {
  const int level = feature.CurrentLevelIndex();
  const bool isMaxed = !feature.HasNextLevel();
  row.TextCurrentLevel->SetText(LevelText(level));
  row.TextLevelMax->SetText(LevelText(toLevel));
  row.TextNextPrice->SetText(isMaxed ? "MAX" : ShortString(feature.GetNextLevelPrice()));
  Show(row.UpgradePartPanel, !isMaxed);
  Show(row.MaxPanel, isMaxed);

  // Level 30 between 25 and 50 fills a fifth of the bar. A maxed feature has no next bound, so its
  // range becomes 0 to its own level and the bar is full.
  row.Slider->SetRange(static_cast<float>(isMaxed ? 0 : fromLevel), static_cast<float>(isMaxed ? level : toLevel));
  row.Slider->SetValue(static_cast<float>(level));
}

// Sets both buttons alike, so callers need not know whether the row is locked.
void SetAffordable(const UpgradePanel& row, bool isAffordable) {
  for (const Ref<Button>& button : {row.ButtonUpgrade, row.ButtonUnlock}) {
    if (button) button->SetInteractable(isAffordable);
  }
}

void RestartFx(const Ref<SceneObject>& effect) {
  if (effect) RestartEffect(*effect);
}

void PlayFx(const UpgradePanel& row) {
  RestartFx(row.FxGain);
  RestartFx(row.FxSplash);
}

void StopFx(const UpgradePanel& row) {
  Show(row.FxGain, false);
  Show(row.FxSplash, false);
}

}  // namespace Vantoly::UpgradeRows
