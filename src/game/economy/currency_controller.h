#pragma once

#include "engine/scene/component.h"
#include "game/economy/money.h"

namespace Vantoly {

class AscendController;
class UiController;

/// Holds the player's money and the ticket cost; the only place where money changes.
/// Sellers raise "Upgrade" with a `Money` price, and this pays it.
class CurrencyController final : public Component {
 public:
  static constexpr const char* CURRENT_MONEY_SAVED_KEY = "CurrentAmountOfMoney";

  /// Null until `Init`.
  [[nodiscard]] static Ref<CurrencyController> Instance();

  void Wire(Ref<AscendController> ascendController, Ref<UiController> uiController);
  /// At the park's start and after each ascend. Double money carries on.
  void Init();
  /// Back to no money, stored at once.
  void Reset();

  void Gain(const Money& gain);
  /// Does nothing when the money does not cover the bill.
  void Pay(const Money& bill);
  /// Takes the ticket of a visitor who leaves its lane for the park.
  void CustomerEnterThePark(int laneId);

  /// Takes the enclosures' base cost and doubles it while double money is on.
  void TicketCostChange(const Money& newCost);
  void EnableDoubleMoney(bool enable);

  [[nodiscard]] const Money& GetCurrentMoney() const { return _currentMoney; }
  [[nodiscard]] const Money& GetCurrentTicketCost() const { return _currentTicketCost; }
  [[nodiscard]] const Money& GetCurrentMultiplier() const { return _currentTicketMultiplier; }
  [[nodiscard]] bool HasDoubleMoneyEnabled() const { return _hasDoubleMoneyEnabled; }

  void SaveCurrentMoney();

 private:
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  void ChangeMoney(const Money& money);

  Ref<AscendController> _ascendController;
  Ref<UiController> _uiController;
  Money _currentMoney;
  Money _currentTicketMultiplier = 1;
  Money _currentTicketCost;
  bool _hasDoubleMoneyEnabled = false;
  bool _alreadyInit = false;
  int _saveCounter = 0;
};

}  // namespace Vantoly
