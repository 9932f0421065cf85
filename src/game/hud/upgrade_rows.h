#pragma once

#include "game/economy/idle_feature.h"
#include "game/hud/park_views.h"

/// What the rows of every panel have in common. Each function skips the widgets that a row does not have.
namespace Vantoly::UpgradeRows {

[[nodiscard]] std::string LevelText(int level);

/// Switches between the row's locked and owned look, and prices the first level.
void ShowLock(const UpgradePanel& row, const IdleFeature& feature);
/// Shows the bought level on a bar between two levels, and the next price or "MAX".
void ShowLevel(const UpgradePanel& row, const IdleFeature& feature, int fromLevel, int toLevel);
void SetAffordable(const UpgradePanel& row, bool isAffordable);

void RestartFx(const Ref<SceneObject>& effect);
void PlayFx(const UpgradePanel& row);
void StopFx(const UpgradePanel& row);

}  // namespace Vantoly::UpgradeRows
