/*
 * Sets the conditions under which rewards read from JSON can be granted and pictured.
 */
#include "game/offers/come_back/daily_reward.h"

#include "engine/geometry/models.h"
#include "engine/io/assets.h"

namespace Vantoly {

void DailyReward::Validate() const {
  RequireField(!name.empty(), "name", "must not be empty");
  // `EarnMoney` turns the value into a whole number of tickets, so 0.5 would pay nothing.
  RequireField(OnCloseEvent != RewardAction::EarnMoney || value >= 1, "value", "must be at least one ticket");
  RequireField(HasModel(previewSprite) || Assets::Exists(previewSprite), "previewSprite", "is no model and no icon");
}

void DailyRewardTable::Validate() const {
  RequireField(!rewards.empty(), "rewards", "must not be empty");
  // The substitute is handed out when no enclosure is free, so one that unlocks an animal would
  // grant nothing.
  RequireField(!insteadOfAnimal.name.empty() && insteadOfAnimal.OnCloseEvent != RewardAction::UnlockNextAnimal,
               "insteadOfAnimal", "must be a reward that needs no enclosure");
}

}  // namespace Vantoly
