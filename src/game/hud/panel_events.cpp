/*
 * Connects the panels' animations with the UI controller: opening and closing play a clip, and the
 * methods that clips call as events hide objects or pass requests on.
 */
#include "game/hud/panel_events.h"

#include "engine/animation/animator.h"
#include "game/hud/ui_controller.h"
#include "game/sound/sound_manager.h"

namespace Vantoly {

void UpgradePanelEvent::Open() {
  Animator& animator = *Object().Get<Animator>();
  // A panel that is sliding out is still active, so the state is checked as well, or it could not
  // be reopened midway.
  if (Object().IsActiveSelf() && animator.StateName() != kClosing) return;
  Object().SetActive(true);
  animator.Play(kOpening);
}

void UpgradePanelEvent::Close() {
  StaticSoundManagerWrapper::PlayClickClose();
  Object().Get<Animator>()->Play(kClosing);
  // This leaves UI mode at once, while the panel stays active for its closing clip.
  _uiController->CloseUI();
}

void UpgradePanelEvent::CloseUI() { Object().SetActive(false); }

void UpgradePanelEvent::NextEnclos() { _uiController->SetNextEnclos(); }

void UpgradePanelEvent::PreviousEnclos() { _uiController->SetPreviousEnclos(); }

void TransitionAscendEvent::CloseAscendInterface() {
  _uiController->CloseUI();
  _uiController->CloseAscendInterface();
}

void TransitionAscendEvent::CloseTransitionFlying() { Object().SetActive(false); }

}  // namespace Vantoly
