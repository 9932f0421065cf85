#pragma once

#include <vector>

#include "engine/core/math.h"
#include "game/offers/come_back/daily_reward.h"
#include "game/popups/base_popup_manager.h"
#include "game/popups/screen_turns.h"

namespace Engine {
class Label;
class UiImage;
}  // namespace Engine

namespace Vantoly {

/// One day's cell in the popup.
struct DailyRewardUI {
  Ref<Label> nameText;
  Ref<Label> dayText;
  Ref<UiImage> previewImg;
  std::vector<Ref<UiImage>> imagesToColorify;
  /// Shown on past days, and on today.
  Ref<SceneObject> collectedMark;
  Ref<SceneObject> todayMark;
};

/// A gift for each UTC day on which the player comes, granted when its popup closes. Days in a row move along the
/// table, which starts again after its last entry or a missed day.
class DailyRewardManager final : public BasePopupManager {
 public:
  static constexpr const char* CurrentStrikeCountKey = "CurrentStrikeCount";
  static constexpr const char* LastConnectedDayKey = "LastConnectedDay";

  /// Works out today's reward, as soon as the clock is connected and no other is being handed over, and shows it in
  /// its turn.
  void Init();
  void CalculateConcurrentDays();
  void SetupUI() const;

  /// Today's reward waits for its popup.
  [[nodiscard]] bool IsDue() const { return !IsDisplayed() && !_alreadyFetchedToday && _currentRewardIndex >= 0; }
  /// Only while there is a reward to collect.
  void ShowPopup() override;
  void HidePopup() override;
  /// Today's entry, or `insteadOfAnimal` for an animal that has no room. Throws until today's has been worked out.
  [[nodiscard]] const DailyReward& GetUnlockedReward() const;

  // The reward actions. A duration of 0 or less means the boost's own.

  /// Pays that many tickets.
  void EarnMoney(float multiplier) const;
  static void ActivateBigBus();
  static void ActivateQuickLanes(float duration);
  static void ActivateQuickBuses(float duration);
  static void ActivateX2Earnings();
  static void ActivateAllBoosters(float duration);
  /// For free, if this park has room for one.
  static void UnlockNextAnimal();

  std::vector<DailyReward> rewards;
  DailyReward insteadOfAnimal;
  std::vector<DailyRewardUI> rewardsUI;
  /// The cells' colours for past days, today and days to come.
  Color unlockedColor;
  Color unlockingColor;
  Color lockedColor;
  Ref<SceneObject> moneyEarnedFx;

 private:
  Routine PrepareToday();
  Routine GrantShortly();
  void Grant(const DailyReward& reward) const;

  Routine _preparation;
  /// From the working out of today's reward until its popup closes.
  ScreenTurns::Claim _claim;
  int _currentRewardIndex = -1;
  int _dayIndex = -1;
  bool _alreadyFetchedToday = false;
  /// From the popup's showing until the grant.
  bool _isHandingOver = false;
};

}  // namespace Vantoly
