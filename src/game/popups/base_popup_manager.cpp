/*
 * Tracks the two layers with one flag each, so that repeated shows and hides do nothing, and
 * triggers their animators. Update counts down the small layer, and UI mode is given back once
 * neither layer is displayed.
 */
#include "game/popups/base_popup_manager.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "framework/components/transform_extensions.h"
#include "game/hud/ui_controller.h"

namespace Vantoly {

void BasePopupManager::ShowPopup() {
  if (std::exchange(_isDisplayed, true)) return;
  Reveal(animator);
  if (autoHideAfter > 0) _remainingDisplayTime = autoHideAfter;
}

void BasePopupManager::ShowOrRefreshPopup() {
  if (!_isDisplayed) return ShowPopup();
  _remainingDisplayTime = autoHideAfter;
}

void BasePopupManager::HidePopup() {
  if (!std::exchange(_isDisplayed, false)) return;
  if (animator) animator->SetTrigger("Hide");
  LeaveUiModeOnceHidden();
}

void BasePopupManager::ShowFullPopup() {
  if (std::exchange(_isFullDisplayed, true)) return;
  Reveal(fullPopupAnimator);
  EnterUiMode();
}

void BasePopupManager::HideFullPopup() {
  if (!_isFullDisplayed) return;
  // Runs while the full flag is still set, so its own check leaves UI mode alone; the check at the
  // end closes it.
  HidePopup();
  _isFullDisplayed = false;
  if (fullPopupAnimator) fullPopupAnimator->SetTrigger("Hide");
  LeaveUiModeOnceHidden();
}

void BasePopupManager::Update() {
  if (_remainingDisplayTime <= 0) return;
  _remainingDisplayTime -= Time::Delta();
  // A countdown that ends under the full popup is spent; the small layer then goes when
  // HideFullPopup is called.
  if (_remainingDisplayTime <= 0 && _isDisplayed && !_isFullDisplayed) HidePopup();
}

void BasePopupManager::EnterUiMode() {
  _holdsUiMode = true;
  uiController->OpenUI();
}

void BasePopupManager::LeaveUiModeOnceHidden() {
  // The exchange gives the hold up, so one hold closes UI mode once.
  if (!_isDisplayed && !_isFullDisplayed && std::exchange(_holdsUiMode, false)) uiController->CloseUI();
}

void BasePopupManager::Reveal(const Ref<Animator>& layer) {
  if (!layer) return;
  layer->SetTrigger("Show");
  RefreshLayoutAfterShow(layer);
}

Routine BasePopupManager::RefreshLayoutAfterShow(Ref<Animator> layer) {
  // The animator takes its trigger at the end of this frame.
  do {
    co_await NextFrame();
  } while (layer && layer->NormalizedTime() < 1);
  // Tested again, as the layer may have gone during the waits.
  if (layer) TransformExtensions::RefreshAutoResizableContent(layer->Object());
}

}  // namespace Vantoly
