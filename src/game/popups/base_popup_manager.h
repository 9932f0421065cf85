#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Engine {
class Animator;
}

namespace Vantoly {

class UiController;

/// A popup of the park in two layers: a small offer that hides by itself after a while, and the full window that it
/// opens. Each layer has an optional animator with the triggers "Show" and "Hide".
class BasePopupManager : public Component {
 public:
  virtual void ShowPopup();
  /// Shows the small popup, or restarts its countdown.
  virtual void ShowOrRefreshPopup();
  virtual void HidePopup();
  /// Also puts the HUD into UI mode.
  virtual void ShowFullPopup();
  /// Hides both layers and leaves UI mode.
  virtual void HideFullPopup();

  virtual void OnBackgroundClick() { HidePopup(); }
  virtual void OnActionButtonClick() { ShowFullPopup(); }
  virtual void OnFullBackgroundClick() { HideFullPopup(); }
  virtual void OnFullActionButtonClick() { HideFullPopup(); }

  [[nodiscard]] bool IsDisplayed() const { return _isDisplayed; }
  [[nodiscard]] bool IsFullDisplayed() const { return _isFullDisplayed; }
  /// Its window is up: the full popup, or a small layer that stands over the park as a window of its own.
  [[nodiscard]] bool HoldsUiMode() const { return _holdsUiMode; }

  Ref<UiController> uiController;
  Ref<Animator> animator;
  Ref<Animator> fullPopupAnimator;
  /// Game seconds; 0 or less keeps the small popup up.
  float autoHideAfter = 15;

 protected:
  /// Counts the auto-hide down; an override calls it.
  void Update() override;
  /// Puts the HUD into UI mode until both layers are hidden, however that comes about.
  void EnterUiMode();

 private:
  void LeaveUiModeOnceHidden();
  void Reveal(const Ref<Animator>& layer);
  Routine RefreshLayoutAfterShow(Ref<Animator> layer);

  float _remainingDisplayTime = 0;
  bool _isDisplayed = false;
  bool _isFullDisplayed = false;
  bool _holdsUiMode = false;
};

}  // namespace Vantoly
