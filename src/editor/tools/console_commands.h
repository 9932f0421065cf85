#pragma once

#include "engine/scene/component.h"
#include "framework/expose/expose_fwd.h"
#include "framework/prelude.h"

namespace Vantoly {

/// The cheats, for testing the economy and the boosters without watching ads. Outside the park they do nothing.
class ConsoleCommands final : public Component {
 public:
  static void Expose(ExposedMembers& members);

  void AddMoney() const;
  void BusBoost() const;
  void OpenGates() const;
  /// Starts the quick buses.
  void BoostMoneyX2() const;
  void VIPBooster() const;

 private:
  void OnCreate() override;
};

}  // namespace Vantoly
