#pragma once

#include "engine/ui/ui_rect.h"

namespace Engine {

/// Fades, disables or lets touches through everything at and under its object. Nested groups combine.
class CanvasGroup final : public UiComponent {
 public:
  [[nodiscard]] float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

  [[nodiscard]] bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }

  [[nodiscard]] bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;
};

}  // namespace Engine
