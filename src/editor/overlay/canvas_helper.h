#pragma once

#include "engine/ui/ui_rect.h"
#include "framework/prelude.h"

namespace Tarnic::InGame::Editor {

/// Reports changes of the screen, for a canvas whose child "SafeArea" keeps clear of notches. Of several, the first
/// does the watching.
class CanvasHelper final : public UiComponent {
 public:
  Signal<> onOrientationChange;
  Signal<> onResolutionChange;

  [[nodiscard]] static bool IsLandscape();
  /// In canvas units; zero while there is no helper.
  [[nodiscard]] static Vec2 GetCanvasSize();
  [[nodiscard]] static Vec2 GetSafeAreaSize();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;

  Ref<UiRect> _safeArea;
};

}  // namespace Tarnic::InGame::Editor
