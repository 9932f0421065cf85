#pragma once

#include "engine/ui/widgets/control.h"

namespace Engine {

/// A control that is clicked.
class Button : public Control {
 public:
  Signal<> clicked;

 private:
  void OnTap(const PointerEvent& /*event*/) override { clicked.Raise(); }
};

}  // namespace Engine
