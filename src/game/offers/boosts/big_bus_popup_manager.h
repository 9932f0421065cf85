#pragma once

#include "game/offers/boosts/boost_popup_manager.h"

namespace Vantoly {

/// The big bus: one super bus with several busloads of visitors.
class BigBusPopupManager final : public BoostPopupManager {
 public:
  BigBusPopupManager() : BoostPopupManager("BUS_REWARD_POPUP", "VIPBus") {}

  void Init() override;
  void ShowFullPopup() override;

  void EnableBooster();
  [[nodiscard]] int GetBigCapacity() const;

  Ref<Label> capacityText;

 private:
  void GrantBoost() override { EnableBooster(); }

  int _multiplier = 4;
  int _maxCapacity = 200;
};

}  // namespace Vantoly
