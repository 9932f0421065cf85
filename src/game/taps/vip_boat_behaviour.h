#pragma once

#include "game/taps/tappable.h"

namespace Vantoly {

class UiController;

/// The boat that brings the VIP offer. It takes no taps while a panel is open or under any piece of UI.
class VIPBoatBehaviour final : public Tappable {
 public:
  explicit VIPBoatBehaviour(Ref<UiController> uiController) : _uiController(std::move(uiController)) {}

  Signal<> tapped;

 private:
  [[nodiscard]] bool IsBlockedByUi() const override;
  void OnTap() override;

  Ref<UiController> _uiController;
};

}  // namespace Vantoly
