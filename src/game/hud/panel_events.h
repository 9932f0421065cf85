#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Vantoly {

class UiController;

/// Sits on a sliding panel beside its animator, and receives that animator's events.
class UpgradePanelEvent final : public Component {
 public:
  static constexpr const char* kOpening = "Opening";
  static constexpr const char* kClosing = "Closing";

  explicit UpgradePanelEvent(Ref<UiController> uiController) : _uiController(std::move(uiController)) {}

  /// Slides the panel in, also when it was on its way out; an open one stays as it is.
  void Open();
  /// Slides the panel out and leaves UI mode.
  void Close();

  // Animation events
  void CloseUI();
  void NextEnclos();
  void PreviousEnclos();

 private:
  Ref<UiController> _uiController;
};

/// Receives the events of the ascend flight's animation.
class TransitionAscendEvent final : public Component {
 public:
  explicit TransitionAscendEvent(Ref<UiController> uiController) : _uiController(std::move(uiController)) {}

  void CloseAscendInterface();
  void CloseTransitionFlying();

 private:
  Ref<UiController> _uiController;
};

}  // namespace Vantoly
