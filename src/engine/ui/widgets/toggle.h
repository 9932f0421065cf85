#pragma once

#include "engine/ui/widgets/control.h"

namespace Engine {

/// A control that a tap switches on or off.
class Toggle final : public Control {
 public:
  Signal<bool> valueChanged;

  [[nodiscard]] bool IsOn() const { return _on; }
  void SetOn(bool on);
  void SetOnSilently(bool on);

  /// An object that is active exactly while the toggle is on.
  void SetCheckMark(Ref<SceneObject> mark);

 private:
  void OnTap(const PointerEvent& /*event*/) override { SetOn(!_on); }

  bool _on = false;
  Ref<SceneObject> _checkMark;
};

}  // namespace Engine
