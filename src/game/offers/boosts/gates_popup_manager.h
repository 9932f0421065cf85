#pragma once

#include "game/offers/boosts/boost_popup_manager.h"

namespace Vantoly {

/// Open gates: for a while every lane holds more visitors and lets them in almost at once.
class GatesPopupManager final : public TimedBoostPopupManager {
 public:
  GatesPopupManager();

  void Init() override;
  /// Does nothing while the gates are open.
  void EnableBooster(float seconds) override;

  /// Takes "OpenTheGates" and "CloseTheGates", and sets the fireworks off in between.
  Ref<Animator> worldGatesAnimator;

 private:
  void ApplyBoost(bool isOn) override;
};

}  // namespace Vantoly
