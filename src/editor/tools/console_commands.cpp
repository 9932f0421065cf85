#include "editor/tools/console_commands.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_manager.h"
#include "framework/expose/expose.h"
#include "game/economy/currency_controller.h"

namespace Vantoly {

void ConsoleCommands::Expose(ExposedMembers& members) {
  const ExposedMembers::Mark cheats{.groupName = "Cheats"};
  members.Method("AddMoney", &ConsoleCommands::AddMoney, cheats);
}

void ConsoleCommands::OnCreate() { Object().KeepAcrossLoads(); }

void ConsoleCommands::AddMoney() const {
  if (const auto currency = CurrencyController::Instance()) currency->Gain(BigInt::Pow(10, 16));
}

}  // namespace Vantoly
