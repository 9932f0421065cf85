#pragma once

#include <string>
#include <vector>

#include "engine/data/json_fields.h"
#include "framework/prelude.h"

namespace Vantoly {

/// Each is the operation of that name of the `DailyRewardManager`.
enum class RewardAction {
  EarnMoney,
  ActivateBigBus,
  ActivateQuickLanes,
  ActivateQuickBuses,
  ActivateX2Earnings,
  ActivateAllBoosters,
  UnlockNextAnimal,
};
ENUM_NAMES(RewardAction, EarnMoney, ActivateBigBus, ActivateQuickLanes, ActivateQuickBuses, ActivateX2Earnings,
           ActivateAllBoosters, UnlockNextAnimal)

/// One day of the streak.
struct DailyReward {
  std::string name;
  /// What the action receives: a number of tickets, or of seconds.
  float value = 1;
  /// An icon's path, or a model's name.
  std::string previewSprite;
  RewardAction OnCloseEvent = RewardAction::EarnMoney;

  JSON_FIELDS(name, value, previewSprite, OnCloseEvent)
  void Validate() const;
};

/// The streak, from its first day on.
struct DailyRewardTable {
  static constexpr const char* kAssetPath = "economy/daily_rewards.json";

  std::vector<DailyReward> rewards;
  /// Takes the place of a new animal in a park that has no room for one.
  DailyReward insteadOfAnimal;

  JSON_FIELDS(rewards, insteadOfAnimal)
  void Validate() const;
};

}  // namespace Vantoly
