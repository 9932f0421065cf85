/*
 * Keeps the player's balance and ticket cost in memory, announces changes through events and
 * writes the balance to the local store. Gains and covered bills end in ChangeMoney, which saves
 * only once enough changes have added up, while Reset and losing focus, pausing or quitting save
 * without waiting for that. Wire must come before Init, which calls through both references, and
 * nothing is stored until Init has read the saved amount.
 */
#include "game/economy/currency_controller.h"

#include "framework/events/event_dispatcher.h"
#include "game/economy/static_strings.h"
#include "game/hud/ui_controller.h"
#include "game/park/ascend_controller.h"
#include "game/saves/local_store.h"
#include "storage/data_cache_local.h"

namespace Vantoly {
namespace {

// Up to 39 changes can exist in memory only; the 40th writes the store and sets the counter back
// to 0.
constexpr int kChangesPerSave = 40;

Money ReadStoredMoney() {
  const std::string text = LocalStore().GetString(CurrencyController::CURRENT_MONEY_SAVED_KEY, "0");
  // A text such as "-5" parses but fails the second test, so it is logged and counts as 0, like
  // one that does not parse.
  if (const std::optional<Money> money = BigInt::Parse(text); money && *money >= 0) return *money;
  Log::Error("The stored money is not an amount: '" + text + "'");
  return 0;
}

}  // namespace

Ref<CurrencyController> CurrencyController::Instance() { return Slot<Ref<CurrencyController>>(); }

void CurrencyController::Wire(Ref<AscendController> ascendController, Ref<UiController> uiController) {
  _ascendController = std::move(ascendController);
  _uiController = std::move(uiController);
}

void CurrencyController::Init() {
  Slot<Ref<CurrencyController>>() = this;
  _currentTicketMultiplier = _ascendController->GetCurrentMultiplier();
  _currentMoney = ReadStoredMoney();

  // Init runs again after each ascend, so the flag keeps the listener to one registration. It is
  // set after the read above because it also permits saving.
  if (!_alreadyInit) {
    EventDispatcher::Listen<Money>(this, StaticStrings::Upgrade, [this](const Money& bill) { Pay(bill); });
    _alreadyInit = true;
  }
  _uiController->MoneyChange(_currentMoney);
}

void CurrencyController::Reset() {
  _currentMoney = 0;
  EventDispatcher::Trigger(StaticStrings::MoneyChange, _currentMoney);
  SaveCurrentMoney();
}

void CurrencyController::Gain(const Money& gain) { ChangeMoney(_currentMoney + gain); }

void CurrencyController::Pay(const Money& bill) {
  if (bill <= _currentMoney) ChangeMoney(_currentMoney - bill);
}

void CurrencyController::CustomerEnterThePark(int /*laneId*/) { Gain(_currentTicketCost); }

void CurrencyController::ChangeMoney(const Money& money) {
  _currentMoney = money;
  EventDispatcher::Trigger(StaticStrings::MoneyChange, money);
  if (++_saveCounter >= kChangesPerSave) SaveCurrentMoney();
}

void CurrencyController::TicketCostChange(const Money& newCost) {
  _currentTicketCost = _hasDoubleMoneyEnabled ? newCost * 2 : newCost;
  EventDispatcher::Trigger(StaticStrings::TicketCostChange, _currentTicketCost);
}

void CurrencyController::EnableDoubleMoney(bool enable) {
  // The base must be worked out before the flag changes. From a doubled cost of 100 it is 50, so
  // enabling again gives 100, not 200, and disabling gives 50.
  const Money baseCost = _hasDoubleMoneyEnabled ? _currentTicketCost / 2 : _currentTicketCost;
  _hasDoubleMoneyEnabled = enable;
  TicketCostChange(baseCost);
  _uiController->TicketCostChange(_currentTicketCost);
}

void CurrencyController::SaveCurrentMoney() {
  if (!_alreadyInit) return;  // the stored money has not been read yet
  LocalStore().SetString(CURRENT_MONEY_SAVED_KEY, _currentMoney.ToString());
  _saveCounter = 0;
}

// Leaving stores the money too, so that a phone that ends the game in the background loses none of it.
void CurrencyController::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) SaveCurrentMoney();
}

void CurrencyController::OnApplicationPause(bool isPaused) {
  if (isPaused) SaveCurrentMoney();
}

void CurrencyController::OnApplicationQuit() { SaveCurrentMoney(); }

void CurrencyController::OnDestroy() {
  if (_saveCounter > 0) SaveCurrentMoney();
}

}  // namespace Vantoly
