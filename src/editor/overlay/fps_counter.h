#pragma once

#include "engine/core/routine.h"
#include "engine/ui/visuals/label.h"
#include "framework/prelude.h"

namespace Tarnic::InGame::Editor {

/// Shows the frame rate, in a colour that says how good it is.
class FPSCounter final : public UiComponent {
 public:
  explicit FPSCounter(Label& text) : _text(text) {}

  [[nodiscard]] static Color GetTextColor(int framesPerSecond);

 private:
  void OnEnable() override;
  Routine Count();

  /// Real seconds between two readings.
  float _frequency = 0.5f;
  Ref<Label> _text;
};

}  // namespace Tarnic::InGame::Editor
