#pragma once

#include "game/offers/boosts/boost_popup_manager.h"

namespace Vantoly {

/// Quick buses: for a while they come twice as often. A new boost restarts the time of one that runs.
class x2PopupManager final : public TimedBoostPopupManager {
 public:
  x2PopupManager();

  void Init() override;

 private:
  void ApplyBoost(bool isOn) override;
};

}  // namespace Vantoly
