/*
 * Flips a flag on each celebration event and hands the new value to the game controller, so the
 * first call starts and the second ends.
 */
#include "game/effects/celebration_event.h"

#include "engine/scene/scene_object.h"
#include "game/park/game_controller.h"

namespace Vantoly {

void CelebrationEvent::CelebrationTime() {
  _isCelebrating = !_isCelebrating;
  _gameController->CelebrationTime(_isCelebrating);
}

void CelebrationEvent::ClosePanel() { Object().Parent()->SetActive(false); }

}  // namespace Vantoly
