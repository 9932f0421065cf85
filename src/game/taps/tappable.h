#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Engine {
class Collider;
}

namespace Vantoly {

/// Something in the park that reacts to a tap on its object's collider. A drag is no tap, nor is a touch on the UI.
class Tappable : public Component {
 public:
  /// A pointer that comes up this far from where it went down was dragging the park.
  static constexpr float kDragPixels = 35;

 protected:
  void OnCreate() override;
  void SetTappable(bool isTappable) const;

 private:
  virtual void OnTap() = 0;
  [[nodiscard]] virtual bool IsBlockedByUi() const;

  void OnPress();
  void OnRelease();

  Vec2 _currentMouseDownPosition{0};
  bool _wasPressBlocked = false;
};

}  // namespace Vantoly
