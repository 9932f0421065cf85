/*
 * Answers a tap on the boat with a click and a signal, behind its own UI test, which Tappable runs
 * on both press and release.
 */
#include "game/taps/vip_boat_behaviour.h"

#include "engine/input/input.h"
#include "engine/ui/events/raycast.h"
#include "game/hud/ui_controller.h"
#include "game/sound/sound_manager.h"

namespace Vantoly {

bool VIPBoatBehaviour::IsBlockedByUi() const {
  return _uiController->IsInUI() || IsOverUi(GetInput().PointerPosition());
}

void VIPBoatBehaviour::OnTap() {
  SoundManager::Instance()->PlayClick();
  tapped.Raise();
}

}  // namespace Vantoly
