#pragma once

#include "launch/views/animated_tarnic_logo.h"
#include "launch/views/loading_screen_view.h"

namespace Tarnic::Loading {

/// The studio's splash. Once its logo has played, it can serve as the loading screen too.
class TarnicSplashScreenView final : public LoadingScreenView {
 public:
  TarnicSplashScreenView(Parts parts, Ref<AnimatedTarnicLogo> tarnicLogo, Ref<SceneObject> afterAnimationContainer);

  Task<> RunAnimation();

 private:
  void OnEnable() override;

  Ref<AnimatedTarnicLogo> _tarnicLogo;
  Ref<SceneObject> _afterAnimationContainer;
};

}  // namespace Tarnic::Loading
