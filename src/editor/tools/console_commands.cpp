/*
 * Offers the cheats as one group of rows in the staff editor and passes each on to the game's own
 * controller or popup manager. The target is looked up on every run and not kept, so a cheat
 * follows scene changes and does nothing where its target is absent.
 */
#include "editor/tools/console_commands.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_manager.h"
#include "framework/expose/expose.h"
#include "game/economy/currency_controller.h"
#include "game/offers/boosts/big_bus_popup_manager.h"
#include "game/offers/boosts/gates_popup_manager.h"
#include "game/offers/boosts/vip_popup_manager.h"
#include "game/offers/boosts/x2_popup_manager.h"

namespace Vantoly {
namespace {

constexpr float kDefaultDuration = -1;

}  // namespace

void ConsoleCommands::Expose(ExposedMembers& members) {
  const ExposedMembers::Mark cheats{.groupName = "Cheats"};
  members.Method("AddMoney", &ConsoleCommands::AddMoney, cheats);
  members.Method("BusBoost", &ConsoleCommands::BusBoost, cheats);
  members.Method("OpenGates", &ConsoleCommands::OpenGates, cheats);
  members.Method("BoostMoneyX2", &ConsoleCommands::BoostMoneyX2, cheats);
  members.Method("VIPBooster", &ConsoleCommands::VIPBooster, cheats);
}

// The object is made once, after the first scene load, and no later load makes another, so it has
// to outlive that scene.
void ConsoleCommands::OnCreate() { Object().KeepAcrossLoads(); }

void ConsoleCommands::AddMoney() const {
  if (const auto currency = CurrencyController::Instance()) currency->Gain(BigInt::Pow(10, 16));
}

void ConsoleCommands::BusBoost() const {
  if (auto* manager = Scenes().Find<BigBusPopupManager>()) manager->EnableBooster();
}

void ConsoleCommands::OpenGates() const {
  if (auto* manager = Scenes().Find<GatesPopupManager>()) manager->EnableBooster(kDefaultDuration);
}

void ConsoleCommands::BoostMoneyX2() const {
  if (auto* manager = Scenes().Find<x2PopupManager>()) manager->EnableBooster(kDefaultDuration);
}

void ConsoleCommands::VIPBooster() const {
  // Unlike the other boosts, this one does not call `EnableBooster`; it fires a trigger on the
  // manager's animator, so the name must match the animator's own.
  if (const auto* manager = Scenes().Find<VIPPopupManager>()) manager->animator->SetTrigger("ForceShow");
}

}  // namespace Vantoly
