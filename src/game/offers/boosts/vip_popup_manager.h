#pragma once

#include "engine/core/task.h"
#include "game/economy/money.h"
#include "game/popups/delayed_popup_manager.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Vantoly {

/// The VIP who comes by boat, and for a rewarded ad pays what the buses bring in a random number of minutes.
class VIPPopupManager final : public DelayedPopupManager {
 public:
  void Init() override;
  /// Makes a fresh offer, and brings the boat in.
  void ShowPopup() override;
  void HidePopup() override;
  /// One attempt for each offer.
  void OnFullActionButtonClick() override { TakeOffer().Forget(); }
  void OnBoatTapped();

  void CalculateNewMultiplier();
  [[nodiscard]] Money GetTotalEarnings() const;
  /// Brings the boat in, or sends it off.
  void ShouldShowPopup(bool show) const;

  Ref<Button> button;
  /// The boat's.
  Ref<Animator> popupAnimator;
  Ref<Label> totalEarningText;
  Ref<Label> multiplierText;
  Ref<SceneObject> fx;

 private:
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override { Pay(); }

  Task<> TakeOffer();
  void Pay();

  /// The upper bound is never drawn.
  int _minMultiplier = 15;
  int _maxMultiplier = 25;
  int _currentMultiplier = -1;
  /// Earned by an ad, and paid once the popup or the player has left.
  Money _owed;
};

}  // namespace Vantoly
