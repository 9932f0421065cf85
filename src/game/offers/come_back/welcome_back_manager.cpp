/*
 * Works out what the park earned while the player was away, offers it in a popup and pays it.
 * `CalculateEarnings` turns the absence into an amount, `Offer` adds that to `_totalEarnings` and
 * queues for the screen, and closing the popup starts the delayed `Pay`. `_nextStep` holds one
 * routine at a time, the wait for the popup or the wait for the payment, so the old one is stopped
 * before a new one starts. Losing the focus or quitting cuts both short through `Settle`.
 */
#include "game/offers/come_back/welcome_back_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/data/numbers.h"
#include "engine/ui/visuals/label.h"
#include "engine/ui/widgets/button.h"
#include "game/analytics/analytics_manager.h"
#include "game/economy/currency_controller.h"
#include "game/economy/idle_features_levels_prices_scriptable.h"
#include "game/economy/online_clock.h"
#include "game/entry/entry_queue_controller.h"
#include "game/offers/ads/vanto_ads_manager.h"
#include "game/offers/boosts/x2_money_popup_manager.h"
#include "game/offers/payout.h"
#include "game/park/game_controller.h"
#include "game/tutorial/onboarding_manager.h"

namespace Vantoly {
namespace {

// Caps the paid time at 10 hours, while the popup's text still names the whole absence.
constexpr int kMaxMinutes = 600;
/// A longer absence comes from a damaged time, and counts as a short one.
constexpr double kLongestAbsenceSeconds = 1e9;
constexpr int kShortAbsenceSeconds = 130;

int MinutesAway() {
  const double seconds = OnlineClock::Instance()->GetTimeSinceLastSavedTimestamp();
  Log::Info("Delay : " + ShortestText(seconds));
  // Whole minutes, rounded down: 599 seconds make 9, and a damaged time makes 130 / 60 = 2.
  return (seconds > kLongestAbsenceSeconds ? kShortAbsenceSeconds : SaturatingCast<int>(seconds)) / 60;
}

// Days and hours are left out when they are 0, minutes are not: 1500 gives "1d 1h 0m" and 45 gives
// "45m".
std::string TimeAwayText(int minutes) {
  const int days = minutes / 1440;
  const int hours = minutes % 1440 / 60;
  return fmt::format("Your zoo has been open for <color=red>{}{}{}m</color> and earned",
                     days > 0 ? fmt::format("{}d ", days) : "", hours > 0 ? fmt::format("{}h ", hours) : "",
                     minutes % 60);
}

/// The amount times a rate, in 63-bit fixed point.
Money Scale(const Money& amount, double rate) {
  // The product comes before the division, which would otherwise drop the fraction. The divisor is
  // 2^63 - 1, so an exact result is not cut to the number below it: 100 at a rate of 0.5 is a hair
  // above 50 and becomes 50.
  return amount * BigInt::FromDouble(std::ldexp(rate, 63)) / std::numeric_limits<std::int64_t>::max();
}

}  // namespace

Ref<WelcomeBackManager> WelcomeBackManager::Instance() { return Slot<Ref<WelcomeBackManager>>(); }

void WelcomeBackManager::Init() {
  Slot<Ref<WelcomeBackManager>>() = this;
  const auto& tuning = IdleFeaturesLevelsPricesScriptable::Instance();
  _minMinutes = static_cast<int>(tuning.welcomeBackMinMinutes);
  _multiplicatorWhileNotPlaying = tuning.welcomeBackOfflineMultiplier;

  // A clock that is not connected by now only gets there on a return, which computes the earnings itself.
  if (OnlineClock::Instance()->status == OnlineClockStatus::Connected) CalculateEarnings();
}

void WelcomeBackManager::ResetWb() { _shown = false; }

void WelcomeBackManager::CalculateEarnings() {
  // The first call uses up the turn whatever comes of it, even in the tutorial or after too short
  // an absence.
  if (std::exchange(_shown, true)) return;

  const bool isInTuto = OnboardingManager::Instance()->IsInTuto();
  const int minutesAway = MinutesAway();
  // Must follow `MinutesAway`, which still needs the saved time.
  OnlineClock::Instance()->ReleaseSavedTime();
  if (!isInTuto && minutesAway >= _minMinutes) Offer(EarningsFor(minutesAway), minutesAway);
}

Money WelcomeBackManager::EarningsFor(int minutesAway) const {
  const GameController& game = *GameController::Instance();
  const int minutes = std::min(kMaxMinutes, minutesAway);
  const int doubledMinutes = SaturatingCast<int>(x2MoneyPopupManager::GetRemainingX2TimeOnAppQuit() / 60);
  // Minutes covered by the double money left on quitting count twice: 90 minutes away with 30 of
  // them covered make 90 + 30 = 120. The inner limit keeps a boost that outlasts the absence from
  // adding more than the absence itself.
  int paidMinutes = minutes + std::min(minutes, doubledMinutes);
  if (game.X2MoneyPopupManager().GetTimeLeft() > 0) paidMinutes *= 2;

  const Money perMinute =
      game.CurrencyController().GetCurrentTicketCost() * game.EntryQueueController().GetNbPersonPerMinFromAllLanes();
  return Scale(perMinute * paidMinutes, _multiplicatorWhileNotPlaying);
}

void WelcomeBackManager::Offer(const Money& amount, int minutesAway) {
  AnalyticsManager::IsEarnedMoneyWithWelcomeBackEnough(
      IdleFeaturesLevelsPricesScriptable::Instance().CanUpgradeAnyFeatureWith(amount));
  // An earlier amount that is still unpaid stays in the total, so the popup shows the sum of both.
  _totalEarnings += amount;
  textdescription->SetText(TimeAwayText(minutesAway));
  earnedText->SetText(ShortString(_totalEarnings));
  earnedx2Text->SetText(ShortString(_totalEarnings * 2));

  // A payment still waiting from an earlier popup would empty the total before this one is shown.
  _nextStep.Stop();
  _claim = GameController::Instance()->ScreenTurns().Stake(ScreenTurns::Claimant::Greeting);
  _nextStep = ShowInTurn();
}

Routine WelcomeBackManager::ShowInTurn() {
  co_await _claim.Turn();
  ShowPopup();
}

void WelcomeBackManager::ShowPopup() {
  BasePopupManager::ShowPopup();
  EnterUiMode();
}

void WelcomeBackManager::HidePopup() {
  BasePopupManager::HidePopup();
  _claim.Release();
  // `DoubleEarnings` disabled it, and the next offer needs it again.
  button->SetInteractable(true);
  _nextStep.Stop();
  _nextStep = PayShortly();
}

Task<> WelcomeBackManager::DoubleEarnings() {
  // Leaving the game during the ad pays the single amount, which must not cost the player the other half.
  const Money bonus = _totalEarnings;
  button->SetInteractable(false);
  if (!co_await WatchRewardedAd(this, "WELCOME_BACK")) co_return;
  // With 500 owed, the total becomes 1000 here. If leaving during the ad has already paid 500 and
  // emptied the total, it becomes 0 + 500, and the player still gets 1000 in all.
  _totalEarnings += bonus;
  HidePopup();
}

Routine WelcomeBackManager::PayShortly() {
  co_await kRewardDelay;
  Pay();
}

void WelcomeBackManager::Settle() {
  if (IsDisplayed()) HidePopup();
  _claim.Release();
  // `HidePopup` has just started the delayed payment, so the stop has to come after it. It also
  // ends the wait of a popup whose turn has not come.
  _nextStep.Stop();
  Pay();
}

/// The next absence starts here, even if the game gets no other chance to store that.
void WelcomeBackManager::Pay() {
  if (_totalEarnings == 0) return;
  // The total is emptied as it is handed over, so a second call finds 0 and pays nothing.
  PayOut(std::exchange(_totalEarnings, 0), *fx);
  OnlineClock::Instance()->SaveCurrentTime();
  GameController::Instance()->X2MoneyPopupManager().SaveTimeLeft();
}

void WelcomeBackManager::OnApplicationFocus(bool hasFocus) {
  // A game in the background can be ended without a further call, so this may be the last chance
  // to pay.
  if (!hasFocus) Settle();
}

}  // namespace Vantoly
