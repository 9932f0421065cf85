/*
 * Turns a tap into a call of the subclass's Open, followed by a click; each subclass supplies just
 * the panel to open.
 */
#include "game/taps/panel_openers.h"

#include "game/economy/idle_features_levels_prices_scriptable.h"
#include "game/economy/static_strings.h"
#include "game/hud/ui_controller.h"
#include "game/sound/sound_manager.h"

namespace Vantoly {

void PanelOpener::OnTap() {
  Open(*_uiController);
  SoundManager::Instance()->PlayClick();
}

void OfficeBehaviour::Open(UiController& ui) const { ui.OpenCenterInterface(); }

void AscendPanelBehaviour::Open(UiController& ui) const { ui.OpenAscendInterface(); }

void BusStationBehaviour::Open(UiController& ui) const { ui.OpenBusInterface(); }

void EntryQueueBehaviour::Open(UiController& ui) const { ui.OpenEntryInterface(); }

void EnclosureUnlockNotificationBehaviour::Open(UiController& ui) const {
  const int index =
      IdleFeaturesLevelsPricesScriptable::Instance().GetIndexNextFeatureToUnlock(StaticStrings::CategoryAnimals);
  // A negative index means that no animal is left to unlock. Nothing opens then, though the click
  // still sounds.
  if (index >= 0) ui.OpenEnclosInterface(index);
}

}  // namespace Vantoly
