#pragma once

#include "engine/ui/ui_rect.h"
#include "framework/prelude.h"

namespace Tarnic::Ads {

/// On a root canvas, fits its direct child "SafeArea" to the device's safe area. While there is one, the two events
/// tell of changes of the screen.
class SafeAreaCanvas final : public UiComponent {
 public:
  [[nodiscard]] static Signal<>& OnOrientationChange();
  /// Not raised for the new size that a rotation brings.
  [[nodiscard]] static Signal<>& OnResolutionChange();
  /// As of the last change.
  [[nodiscard]] static bool IsLandscape();

  /// Of the oldest instance; zero without one.
  [[nodiscard]] static Vec2 GetCanvasSize();
  /// Of the oldest instance that has a safe area, else the canvas size.
  [[nodiscard]] static Vec2 GetSafeAreaSize();

 private:
  void OnCreate() override;
  void OnStart() override { ApplySafeArea(); }
  void Update() override;
  void OnDestroy() override;
  void ApplySafeArea() const;

  Ref<UiRect> _safeAreaTransform;
};

}  // namespace Tarnic::Ads
