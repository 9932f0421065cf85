/*
 * Holds the booster as time left in memory and as its end in the local store. Changes to the time
 * go through `SetRemainingTime`, which clamps it and brings the ticket cost and displays in line.
 * Ads and gifts add time and store the new end, while the countdown of each frame stores nothing,
 * since the end stays the same as time passes.
 */
#include "game/offers/boosts/x2_money_popup_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/data/numbers.h"
#include "engine/ui/visuals/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "game/economy/currency_controller.h"
#include "game/economy/idle_features_levels_prices_scriptable.h"
#include "game/economy/online_clock.h"
#include "game/offers/ads/vanto_ads_manager.h"
#include "game/offers/boosts/remaining_time.h"
#include "game/saves/local_store.h"
#include "storage/data_cache_local.h"

namespace Vantoly {
namespace {

constexpr double kSecondsPerHour = 3600;

/// 0 when it is missing, unreadable or negative.
double ReadStoredSeconds(const char* key) {
  const double seconds = ParseNumber<double>(LocalStore().GetString(key, "")).value_or(0);
  // Text that parses as infinity or NaN counts as unreadable too, and would otherwise upset the
  // sums made with it.
  return std::isfinite(seconds) ? std::max(0.0, seconds) : 0;
}

}  // namespace

void x2MoneyPopupManager::Init() {
  const auto& tuning = IdleFeaturesLevelsPricesScriptable::Instance();
  // Has to come before `LoadData`: with the limit still at 0, the clamp would cut a stored booster
  // down to nothing.
  _maxDuration = tuning.x2PopupmMaxHours * kSecondsPerHour;
  _oneVideoDuration = tuning.x2PopupHoursPerRewarded * kSecondsPerHour;
  LoadData();
  // Lets `SaveTimeLeft` write from now on. A pause or loss of focus before the load would
  // otherwise replace the stored time with 0.
  _init = true;
}

void x2MoneyPopupManager::LoadData() {
  // A stored end of 10,000 at a clock time of 7,000 leaves 3,000 seconds; at 12,000 the result is
  // negative and becomes 0, which switches the booster off.
  SetRemainingTime(ReadStoredSeconds(x2MoneyTimeKey) - std::max(OnlineClock::Instance()->timeStamp, 0.0));
}

void x2MoneyPopupManager::Updatex2Money() {
  if (_timeLeft > 0) SetRemainingTime(_timeLeft - Time::Delta());
}

Task<> x2MoneyPopupManager::TakeOffer() {
  button->SetInteractable(false);
  const bool isEarned = co_await WatchRewardedAd(this, "X2_MONEY");
  Log::Info("X2 shown " + BoolText(isEarned));
  if (isEarned) {
    AddBooster();
    HideFullPopup();
  }
  // Comes back whatever the result, so the player can try again or add another ad's worth.
  button->SetInteractable(true);
}

void x2MoneyPopupManager::AddBooster() {
  CummulateX2Money();
  SaveData();
}

// Time beyond the limit is lost: if an ad gives 4 hours and the limit is 8, then 6 hours left
// become 8, not 10.
void x2MoneyPopupManager::CummulateX2Money() { SetRemainingTime(_timeLeft + _oneVideoDuration); }

void x2MoneyPopupManager::SaveData() const {
  // At a clock time of 1,000 with 3,600 seconds left this stores 4,600, which `LoadData` can
  // compare with any later clock time.
  LocalStore().SetString(x2MoneyTimeKey, ShortestText(OnlineClock::Instance()->timeStamp + _timeLeft));
  SaveTimeLeft();
}

void x2MoneyPopupManager::SetRemainingTime(double seconds) {
  _timeLeft = std::max(0.0, std::min(seconds, _maxDuration));
  const bool isOn = _timeLeft > 0;
  CurrencyController& currency = *CurrencyController::Instance();
  // This runs every frame of a booster, so the currency is told only when the state changes.
  if (currency.HasDoubleMoneyEnabled() != isOn) currency.EnableDoubleMoney(isOn);

  EnableRemainingTimeDisplay(isOn);
  for (const Ref<Label>& label : {remainingText, popupRemainingText}) label->SetText(GetRemainingTimeString());
  // Time left above 0 implies a limit above 0, so the division never meets a zero limit.
  progressBar->SetValue(isOn ? static_cast<float>(_timeLeft / _maxDuration) : 0);
}

void x2MoneyPopupManager::EnableRemainingTimeDisplay(bool on) const {
  for (const Ref<SceneObject>& space : emptySpaces) space->SetActive(!on);
  remainingText->Object().SetActive(on);
}

std::string x2MoneyPopupManager::GetRemainingTimeString(double seconds) const {
  return RemainingTimeText(seconds < 0 ? _timeLeft : seconds);
}

void x2MoneyPopupManager::SaveTimeLeft() const {
  if (_init) LocalStore().SetString(x2MoneyTimeLeftWhenClosedAppKey, ShortestText(_timeLeft));
}

double x2MoneyPopupManager::GetRemainingX2TimeOnAppQuit() { return ReadStoredSeconds(x2MoneyTimeLeftWhenClosedAppKey); }

void x2MoneyPopupManager::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) SaveTimeLeft();
}

void x2MoneyPopupManager::OnApplicationPause(bool isPaused) {
  if (isPaused) SaveTimeLeft();
}

}  // namespace Vantoly
