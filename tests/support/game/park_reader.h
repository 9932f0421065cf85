#pragma once

#include "engine/scene/scene_manager.h"
#include "game/economy/currency_controller.h"
#include "game/park/game_controller.h"

namespace Testing {

/// A base for fixtures that look into the running park.
class ParkReader {
 protected:
  /// Throws when there is no such thing in the park, active or not.
  template <class T>
  [[nodiscard]] static T& The() {
    return *Engine::Ref<T>(Engine::Scenes().Find<T>(Engine::Inactive::Include));
  }

  [[nodiscard]] static Vantoly::GameController& Game() { return *Vantoly::GameController::Instance(); }
  [[nodiscard]] static Vantoly::Money CurrentMoney() { return Game().CurrencyController().GetCurrentMoney(); }
  [[nodiscard]] static Vantoly::Money Ticket() { return Game().CurrencyController().GetCurrentTicketCost(); }
};

}  // namespace Testing
