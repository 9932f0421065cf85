#pragma once

#include "engine/core/task.h"
#include "game/economy/money.h"
#include "game/popups/base_popup_manager.h"
#include "game/popups/screen_turns.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Vantoly {

/// Pays for the time that the park stayed open without the player, twice over for a rewarded ad.
/// An amount is paid once: when its popup closes, or before anything could lose it.
class WelcomeBackManager final : public BasePopupManager {
 public:
  /// Null until `Init`.
  [[nodiscard]] static Ref<WelcomeBackManager> Instance();

  /// Computes the earnings if the clock is connected.
  void Init();
  /// Once until `ResetWb`. Their popup waits until nothing else is on the screen.
  void CalculateEarnings();
  void ResetWb();

  void ShowPopup() override;
  /// Pays shortly after.
  void HidePopup() override;
  void OnFullActionButtonClick() override { DoubleEarnings().Forget(); }

  /// Closes the popup and pays what is owed at once.
  void Settle();

  Ref<Button> button;
  Ref<Label> earnedText;
  Ref<Label> earnedx2Text;
  Ref<Label> textdescription;
  Ref<SceneObject> fx;

 private:
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override { Settle(); }

  [[nodiscard]] Money EarningsFor(int minutesAway) const;
  void Offer(const Money& amount, int minutesAway);
  Routine ShowInTurn();
  Task<> DoubleEarnings();
  Routine PayShortly();
  void Pay();

  double _multiplicatorWhileNotPlaying = 0.5;
  int _minMinutes = 1;
  Money _totalEarnings;
  /// From the earnings' offer until their popup closes.
  ScreenTurns::Claim _claim;
  /// The wait for the popup, or for the payment.
  Routine _nextStep;
  bool _shown = false;
};

}  // namespace Vantoly
