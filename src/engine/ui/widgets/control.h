#pragma once

#include "engine/core/signal.h"
#include "engine/ui/events/pointer_handler.h"
#include "engine/ui/ui_rect.h"

namespace Engine {

/// Base of the widgets that a finger works. It needs a raycast target at or under its object; its look is not its
/// business but that of whoever listens to `stateChanged`.
class Control : public UiComponent, public PointerHandler {
 public:
  Signal<> pressed;
  Signal<> released;
  /// Raised when anything that its look may show has changed, also by a silent set.
  Signal<> stateChanged;

  [[nodiscard]] bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);

  [[nodiscard]] bool IsPressed() const { return _pressed; }
  /// Whether the mouse is over it with no button down.
  [[nodiscard]] bool IsHovered() const { return _hovered; }

  /// Whether it is interactable and no canvas group above says otherwise.
  [[nodiscard]] bool AcceptsTaps() const override;

 protected:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) final;
  void OnPointerEnter() override { SetHovered(true); }
  void OnPointerExit() override { SetHovered(false); }
  void OnDisable() override;

  /// A click that was accepted.
  virtual void OnTap(const PointerEvent& /*event*/) {}

 private:
  void Release();
  void SetHovered(bool hovered);

  bool _interactable = true;
  bool _pressed = false;
  bool _hovered = false;
  bool _isPressAccepted = false;
};

}  // namespace Engine
