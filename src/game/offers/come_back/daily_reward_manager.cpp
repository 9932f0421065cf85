/*
 * Finds today's place in the streak from the online clock, waits for a turn on the screen, shows
 * the rewards and grants today's once the popup has closed. `Init` can be called on every return,
 * and starts the preparation over. From the showing of the popup until the grant, `_isHandingOver`
 * holds a new preparation back, so the day and the index that were shown are also the ones granted
 * and stored.
 */
#include "game/offers/come_back/daily_reward_manager.h"

#include <fmt/format.h>

#include <optional>

#include "engine/data/numbers.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/visuals/label.h"
#include "engine/ui/visuals/ui_image.h"
#include "game/analytics/analytics_manager.h"
#include "game/economy/currency_controller.h"
#include "game/economy/idle_features_levels_prices_scriptable.h"
#include "game/economy/online_clock.h"
#include "game/economy/static_strings.h"
#include "game/enclosures/enclos_controller.h"
#include "game/offers/boosts/big_bus_popup_manager.h"
#include "game/offers/boosts/gates_popup_manager.h"
#include "game/offers/boosts/x2_money_popup_manager.h"
#include "game/offers/boosts/x2_popup_manager.h"
#include "game/offers/payout.h"
#include "game/offers/screens/offer_parts.h"
#include "game/park/game_controller.h"
#include "game/popups/screen_turns.h"
#include "game/saves/local_store.h"
#include "storage/data_cache_local.h"

namespace Vantoly {
namespace {

constexpr double kSecondsPerDay = 86'400;

/// The first empty enclosure, if this park has one.
std::optional<int> FindRoomForAnAnimal() {
  const GameController& game = *GameController::Instance();
  const int index =
      game.IdleFeaturesLevelsPricesScriptable().GetIndexNextFeatureToUnlock(StaticStrings::CategoryAnimals);
  // With 10 enclosures the last index with room is 9; a negative index or one from 10 on means
  // there is none.
  if (index < 0 || index >= game.EnclosController().GetZooNbEnclos()) return std::nullopt;
  return index;
}

}  // namespace

void DailyRewardManager::Init() {
  // The old preparation is stopped before the new one starts, so that two can't stake a claim and
  // show the popup side by side.
  _preparation.Stop();
  _preparation = PrepareToday();
}

Routine DailyRewardManager::PrepareToday() {
  while (_isHandingOver || OnlineClock::Instance()->status != OnlineClockStatus::Connected) co_await NextFrame();
  // By now the clock is connected and no reward is being handed over, so a new day index can't
  // slip in between a popup and its grant.
  CalculateConcurrentDays();
  SetupUI();
  if (!IsDue()) {
    _claim.Release();  // one staked before a return, for a reward that the clock now says is collected
    co_return;
  }

  _claim = GameController::Instance()->ScreenTurns().Stake(ScreenTurns::Claimant::Greeting);
  // The wait for other panels can be long, which is why `ShowPopup` checks again whether the
  // reward is due.
  co_await _claim.Turn();
  ShowPopup();
}

void DailyRewardManager::CalculateConcurrentDays() {
  const double now = OnlineClock::Instance()->timeStamp;
  const int lastDay = LocalStore().GetInt(LastConnectedDayKey, -1);
  // Whole days since the Unix epoch, so the day changes at midnight UTC, not at the player's own:
  // 1,000,000 seconds are 11.57 days and give 11.
  _dayIndex = SaturatingCast<int>(now / kSecondsPerDay);
  Log::Info(fmt::format("DailyReward: {} -> {} <=> {}", ShortestText(now), lastDay, _dayIndex));

  _alreadyFetchedToday = _dayIndex == lastDay;
  if (_alreadyFetchedToday) return;

  const int lastIndex = LocalStore().GetInt(CurrentStrikeCountKey, 0);
  const bool cameYesterday = lastDay > 0 && lastDay == _dayIndex - 1;
  // With 7 rewards, index 5 leads on to 6, and 6 back to 0. A stored index that is negative or too
  // large for the table starts over as well.
  const bool hasNextEntry = lastIndex >= 0 && lastIndex < std::ssize(rewards) - 1;
  // If the last reward was index 2 on day 100, day 101 gives index 3, but day 102 breaks the
  // streak and gives 0.
  _currentRewardIndex = cameYesterday && hasNextEntry ? lastIndex + 1 : 0;
}

void DailyRewardManager::SetupUI() const {
  // The shorter list sets the limit: rewards without a cell aren't shown, and cells without a
  // reward stay untouched.
  for (int i = 0; i < std::min(std::ssize(rewards), std::ssize(rewardsUI)); ++i) {
    const bool isPast = i < _currentRewardIndex;
    const bool isToday = i == _currentRewardIndex;
    // Today's cell shows what will really be granted, which may be the substitute; the other days
    // show their entries in the table.
    const DailyReward& reward = isToday ? GetUnlockedReward() : rewards[i];

    const DailyRewardUI& cell = rewardsUI[i];
    cell.nameText->SetText(reward.name);
    cell.dayText->SetText(fmt::format("Day\n{}", i + 1));
    cell.previewImg->SetSprite(PictureOf(reward.previewSprite));
    cell.collectedMark->SetActive(isPast);
    cell.todayMark->SetActive(isToday);
    const Color color = isPast ? unlockedColor : isToday ? unlockingColor : lockedColor;
    for (const Ref<UiImage>& image : cell.imagesToColorify) image->SetColor(color);
  }
}

// The room for an animal is looked up on each call, since the park can change between the drawing
// of the popup and the grant. `at` throws on an index outside the table.
const DailyReward& DailyRewardManager::GetUnlockedReward() const {
  const DailyReward& entry = rewards.at(_currentRewardIndex);
  return entry.OnCloseEvent == RewardAction::UnlockNextAnimal && !FindRoomForAnAnimal() ? insteadOfAnimal : entry;
}

void DailyRewardManager::ShowPopup() {
  if (IsDisplayed()) return;
  if (!IsDue()) return _claim.Release();  // its turn has come for nothing
  // Cleared by `GrantShortly`, so a return to the game while the popup is open doesn't recalculate
  // the day.
  _isHandingOver = true;
  SetupUI();  // the park may have filled up while the popup waited for a panel
  BasePopupManager::ShowPopup();
  EnterUiMode();
}

void DailyRewardManager::HidePopup() {
  if (!IsDisplayed()) return;
  // Set ahead of the stored day, which follows only after the delay, so the reward already counts
  // as fetched in between.
  _alreadyFetchedToday = true;
  BasePopupManager::HidePopup();
  _claim.Release();
  GrantShortly();
}

// Nothing is stored before the delay is over, so if the game is closed during it, the day still
// counts as uncollected at the next start.
Routine DailyRewardManager::GrantShortly() {
  co_await kRewardDelay;
  // No wait follows, so a preparation held back by this flag goes on only after the day is stored,
  // and then finds the reward collected.
  _isHandingOver = false;
  Grant(GetUnlockedReward());
  LocalStore().SetInt(CurrentStrikeCountKey, _currentRewardIndex);
  LocalStore().SetInt(LastConnectedDayKey, _dayIndex);
  // Analytics counts the days from 1, as the cells do.
  AnalyticsManager::EarnedDailyReward(_currentRewardIndex + 1);
}

void DailyRewardManager::Grant(const DailyReward& reward) const {
  switch (reward.OnCloseEvent) {
    case RewardAction::EarnMoney: return EarnMoney(reward.value);
    case RewardAction::ActivateBigBus: return ActivateBigBus();
    case RewardAction::ActivateQuickLanes: return ActivateQuickLanes(reward.value);
    case RewardAction::ActivateQuickBuses: return ActivateQuickBuses(reward.value);
    case RewardAction::ActivateX2Earnings: return ActivateX2Earnings();
    case RewardAction::ActivateAllBoosters: return ActivateAllBoosters(reward.value);
    case RewardAction::UnlockNextAnimal: return UnlockNextAnimal();
  }
}

void DailyRewardManager::EarnMoney(float multiplier) const {
  // A value of 50 at a ticket cost of 20 pays 1000, so the gift grows with the park.
  PayOut(CurrencyController::Instance()->GetCurrentTicketCost() * SaturatingCast<int>(multiplier), *moneyEarnedFx);
}

void DailyRewardManager::ActivateBigBus() { Scenes().Find<BigBusPopupManager>()->EnableBooster(); }

// Has no effect while the gates are open, because `GatesPopupManager` ignores the call; a gift of
// quick buses restarts their countdown instead.
void DailyRewardManager::ActivateQuickLanes(float duration) {
  Scenes().Find<GatesPopupManager>()->EnableBooster(duration);
}

void DailyRewardManager::ActivateQuickBuses(float duration) {
  Scenes().Find<x2PopupManager>()->EnableBooster(duration);
}

// Takes no duration: the booster grows by one ad's worth, up to its limit, and is stored at once.
void DailyRewardManager::ActivateX2Earnings() { GameController::Instance()->X2MoneyPopupManager().AddBooster(); }

void DailyRewardManager::ActivateAllBoosters(float duration) {
  ActivateBigBus();
  ActivateQuickBuses(duration);
  ActivateQuickLanes(duration);
  ActivateX2Earnings();
}

void DailyRewardManager::UnlockNextAnimal() {
  // Looked up again here, so that without a free enclosure neither the money nor the upgrade is
  // given.
  const std::optional<int> index = FindRoomForAnAnimal();
  if (!index) return;

  // It goes the way of a purchase, with the price thrown in and no panel to wait for.
  const GameController& game = *GameController::Instance();
  EnclosController& enclosures = game.EnclosController();
  // The price is read and credited before the upgrade, since afterwards the enclosure's next level
  // would be a different one.
  game.CurrencyController().Gain(enclosures.GetIdleFeatureByIndex(*index).GetNextLevelPrice());
  enclosures.UpgradeEnclos(*index);
  enclosures.CloseUIEnclos();
}

}  // namespace Vantoly
