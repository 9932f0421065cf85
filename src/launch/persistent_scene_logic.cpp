#include "launch/persistent_scene_logic.h"

#include <stdexcept>

#include "engine/core/task_combinators.h"
#include "engine/core/time.h"
#include "engine/geometry/models.h"
#include "engine/platform/display.h"
#include "engine/scene/templates.h"
#include "framework/scenes/scenes_service.h"
#include "framework/services/player_wait.h"
#include "framework/services/services_initializer.h"
#include "framework/services/services_manager_events.h"
#include "framework/tasks/tasks_extensions.h"
#include "launch/launch_analytics.h"

namespace Tarnic::Loading {
namespace {

using namespace std::chrono_literals;
using TasksExtensions::HandleBackgroundException;

/// The loading views cover the scenes of the game, and what a starting service puts to the player sorts above them.
/// Only the studio's logo covers that too, or a first launch would never show it.
constexpr int kLoadingSortOrder = 50;
constexpr int kLogoSortOrder = 5000;

/// How much of the bar the services fill.
constexpr float kServicesShare = 0.7f;
constexpr float kAtOnce = -1;
constexpr auto kPauseAfterServices = 2000ms;
constexpr double kSupportButtonSeconds = 7;

template <class View>
View& CreateView(const std::string& templateName, SceneObject& container) {
  auto* view = Templates().Instantiate(templateName, &container).Get<View>();
  if (!view) throw std::runtime_error("The template \"" + templateName + "\" is not the view that the launch needs.");
  return *view;
}

}  // namespace

void PersistentSceneLogic::OnStart() {
  _loadingScreenContainer->SetSortOrder(kLogoSortOrder);
  SceneObject& container = _loadingScreenContainer->Object();
  _tarnicSplashScreen = CreateView<TarnicSplashScreenView>(_config->TarnicSplashScreenTemplate(), container);
  _loadingScreenView = _config->NoCustomLoadingScreen()
                           ? *_tarnicSplashScreen
                           : CreateView<ALoadingScreenView>(_config->LoadingScreenViewTemplate(), container);

  const Task<bool> gameLoadingTask = LoadGame();
  HandleBackgroundException(HandleLoadingViewAnimation(gameLoadingTask));  // which passes on the attempt's fault
}

Task<bool> PersistentSceneLogic::LoadGame() {
  _loadingScreenView->SetLoadingProgress(0, "Loading services...", kAtOnce);
  _loadingScreenView->HideTimeoutSupportButton();
  HandleBackgroundException(ShowTimeoutSupportButtonAfterDelay());

  co_await InitializeTarnicServicesManager();
  // The pause has time to spare for what the park's first picture would otherwise wait for.
  const Task<> pause = Delay(kPauseAfterServices);
  GetDisplay().WarmUp();
  PrepareModels();
  co_await pause;

  // Other services may be missed, but without this one there is no way on.
  const auto scenes = TryGetService<Scenes::ScenesService>();
  if (!scenes || ServicesManager::Instance().Status() == ServicesLocatorStatus::FAILED) {
    HandleBackgroundException(OnInitializationFailed());
    co_return false;
  }

  _loadingScreenView->SetLoadingProgress(kServicesShare, "Loading game...", kAtOnce);
  _loadingScreenView->SetLoadingProgress(0.95f, 3);
  co_await scenes->LoadScene(_config->EntrySceneName(), /*additive=*/true, /*setAsActiveScene=*/true);

  _timeoutCts.Cancel();
  _loadingScreenView->HideTimeoutSupportButton();
  _loadingScreenView->SetLoadingProgress(1, "Loading complete!");
  LaunchAnalytics().SendEvent("loading_complete", {});
  co_await Delay(100ms);
  co_return true;
}

Task<> PersistentSceneLogic::InitializeTarnicServicesManager() {
  ServicesEvent& progressed = ServicesManagerEvents::OnServicesInitProgress();
  progressed.Add(this, &PersistentSceneLogic::OnServicesInitProgress);
  OnServicesInitProgress();  // the first run began with the scene, so the quick services have had their turn
  co_await ServicesInitializer::Instance()->InitializeServices();
  progressed.Remove(this, &PersistentSceneLogic::OnServicesInitProgress);
}

void PersistentSceneLogic::OnServicesInitProgress() {
  _loadingScreenView->SetLoadingProgress(ServicesManager::Instance().InitProgress() * kServicesShare);
}

Task<> PersistentSceneLogic::OnInitializationFailed() {
  _timeoutCts.Cancel();
  _loadingScreenView->HideTimeoutSupportButton();  // the popup has its own
  co_await _loadingScreenView->OnFailure();
  ServicesInitializer::Instance()->ResetServices();
  if (co_await LoadGame()) co_await _loadingScreenView->Close();
}

Task<> PersistentSceneLogic::ShowTimeoutSupportButtonAfterDelay() {
  std::exchange(_timeoutCts, {}).Cancel();
  const CancellationToken token = _timeoutCts.Token();
  // A player who takes their time over the consent form has not met a slow start.
  const double due = PlayerWait::RealSecondsExceptWaits() + kSupportButtonSeconds;
  for (double left = kSupportButtonSeconds; left > 0; left = due - PlayerWait::RealSecondsExceptWaits()) {
    co_await Delay(RealSeconds(left), token);
  }
  if (!token.IsCancellationRequested()) _loadingScreenView->ShowTimeoutSupportButton();
}

Task<> PersistentSceneLogic::HandleLoadingViewAnimation(Task<bool> gameLoadingTask) {
  const bool hasCustomScreen = !_config->NoCustomLoadingScreen();
  if (hasCustomScreen) _loadingScreenView->Object().SetActive(false);
  co_await Delay(100ms);
  co_await _tarnicSplashScreen->RunAnimation();
  _loadingScreenContainer->SetSortOrder(kLoadingSortOrder);
  if (hasCustomScreen) co_await _tarnicSplashScreen->Close(/*isImmediate=*/true);

  if (gameLoadingTask.IsSucceeded() && gameLoadingTask.Result()) {
    co_return co_await _loadingScreenView->Close(/*isImmediate=*/true);
  }

  _loadingScreenView->Object().SetActive(true);
  const double shownAt = Time::Real();
  if (!co_await gameLoadingTask) co_return;  // the failure flow has the screen from here on

  const double secondsLeft = shownAt + _secondsDelay - Time::Real();
  if (hasCustomScreen && secondsLeft > 0) co_await RealSeconds(secondsLeft);
  co_await _loadingScreenView->Close(/*isImmediate=*/!hasCustomScreen);
}

}  // namespace Tarnic::Loading
