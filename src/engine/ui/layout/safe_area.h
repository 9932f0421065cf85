#pragma once

#include "engine/ui/ui_rect.h"

namespace Engine {

/// Keeps its rect, whose parent covers the screen, on the part of the screen that no notch or system bar hides.
class SafeArea final : public UiComponent {
  void OnEnable() override { Update(); }
  void Update() override;
};

}  // namespace Engine
