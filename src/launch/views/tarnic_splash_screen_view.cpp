/*
 * Holds back the loading panel until the logo has played: enabling hides its container, and
 * `RunAnimation` shows it once the logo's task completes.
 */
#include "launch/views/tarnic_splash_screen_view.h"

namespace Tarnic::Loading {

TarnicSplashScreenView::TarnicSplashScreenView(Parts parts, Ref<AnimatedTarnicLogo> tarnicLogo,
                                               Ref<SceneObject> afterAnimationContainer)
    : LoadingScreenView(std::move(parts)),
      _tarnicLogo(std::move(tarnicLogo)),
      _afterAnimationContainer(std::move(afterAnimationContainer)) {}

Task<> TarnicSplashScreenView::RunAnimation() {
  co_await _tarnicLogo->RunAnimation();
  _afterAnimationContainer->SetActive(true);
}

void TarnicSplashScreenView::OnEnable() {
  // The base binds the buttons and sets the popup, so it must run here too.
  LoadingScreenView::OnEnable();
  _afterAnimationContainer->SetActive(false);
}

}  // namespace Tarnic::Loading
