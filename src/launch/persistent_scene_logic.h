#pragma once

#include "engine/core/cancellation.h"
#include "engine/ui/canvas.h"
#include "launch/game_loading_config.h"
#include "launch/views/tarnic_splash_screen_view.h"

namespace Tarnic::Loading {

/// Runs the launch: shows the splash and the loading screen while the services start, then opens the entry scene.
/// A slow attempt offers support, and a failed one a retry. It ends, with its views, when the game closes its scene.
class PersistentSceneLogic final : public Component {
 public:
  PersistentSceneLogic(GameLoadingConfig& config, Canvas& loadingScreenContainer)
      : _config(config), _loadingScreenContainer(loadingScreenContainer) {}

 private:
  void OnStart() override;

  /// One attempt; true once the entry scene is open.
  Task<bool> LoadGame();
  Task<> InitializeTarnicServicesManager();
  void OnServicesInitProgress();
  Task<> OnInitializationFailed();
  Task<> ShowTimeoutSupportButtonAfterDelay();

  Task<> HandleLoadingViewAnimation(Task<bool> gameLoadingTask);

  Ref<GameLoadingConfig> _config;
  /// The least time for which the game's own loading screen stays up after the splash.
  float _secondsDelay = 2;
  Ref<Canvas> _loadingScreenContainer;
  Ref<TarnicSplashScreenView> _tarnicSplashScreen;
  /// The splash itself where the game has no loading screen of its own.
  Ref<ALoadingScreenView> _loadingScreenView;
  CancellationSource _timeoutCts;
};

}  // namespace Tarnic::Loading
