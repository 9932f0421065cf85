/*
 * Carries a loading bar to the next scene through a chain of stages that run one after another.
 * Filling the bar to a target ends in a callback that starts the next stage: the wait for the
 * services event, then the online clock, then the scene load. The fills share _percentage, which
 * UpdatePercentage writes and FillTo reads as its starting point, so no stage needs to know where
 * the last one stopped.
 */
#include "game/entry_scene/splash_screen_loader.h"

#include <fmt/format.h>

#include "engine/core/waits.h"
#include "engine/data/numbers.h"
#include "engine/data/random.h"
#include "engine/scene/scene_manager.h"
#include "framework/easing/value_extension.h"
#include "framework/services/services_manager_events.h"
#include "framework/staff/tarnicer_checker.h"
#include "game/economy/idle_features_levels_prices_scriptable.h"
#include "game/economy/online_clock.h"
#include "game/park/ascend_controller.h"

namespace Vantoly {

void SplashScreenLoader::OnStart() {
  ShowReachedParks();
  CallAfter(this, GameSeconds(0.5), [this] {
    FillTo(TarnicerChecker::IsTarnicer() ? 0.5f : 0.6f, Random::Shared().Range(0.2f, 0.5f),
           [this] { InitAdsManager(); });
  });
}

void SplashScreenLoader::ShowReachedParks() const {
  const int ascend = AscendController::ReadStoredAscend();
  // With a stored ascend of 1, entries 0 and 1 show their badge and the later ones their padlock.
  // The loop is bounded by Checks, so Cadenas must be at least as long.
  for (int i = 0; i < std::ssize(Checks); ++i) {
    Checks[i]->SetActive(i <= ascend);
    Cadenas[i]->SetActive(i > ascend);
  }
}

void SplashScreenLoader::InitAdsManager() {
  Tarnic::ServicesManagerEvents::OnServicesInitialized().Add(this, &SplashScreenLoader::PostGDPR);
}

void SplashScreenLoader::PostGDPR() {
  FillTo(0.8f, 0.3f, [this] { InitClock().Forget(); });
}

Task<> SplashScreenLoader::InitClock() {
  const Ref<OnlineClock> clock = OnlineClock::Instance();
  co_await clock->Init();
  Log::Info(fmt::format("Last connection was: {} seconds ago", ShortestText(clock->GetTimeSinceLastSavedTimestamp())));
  FillTo(1, 0.2f, [this] { MoveToGame(); });
}

void SplashScreenLoader::MoveToGame() { LoadPark().Forget(); }

Task<> SplashScreenLoader::LoadPark() {
  co_await GameSeconds(0.5);
  try {
    IdleFeaturesLevelsPricesScriptable::Instance().Init();  // the levels may have been read before the conversion
    co_await Scenes().Load(Object().GetScene().BuildIndex().value() + 1)->GetTask();
  } catch (const TaskCancelled&) {
    // Cancellation is passed on before the general handler, so that it does not appear on the
    // screen as a failed load.
    throw;
  } catch (const std::exception& error) {
    errorText->SetText(error.what());
    errorText->Object().SetActive(true);
    throw;
  }
}

void SplashScreenLoader::UpdatePercentage(float progress) {
  _percentage = std::min(progress, 1.0f);
  loadingBarSlider->SetValue(_percentage);
  // The cast drops the fraction, so 0.559 reads as 55%.
  loadingText->SetText(fmt::format("{}%", static_cast<int>(progress * 100)));
}

void SplashScreenLoader::FillTo(float target, float seconds, std::function<void()> then) {
  ValueExtension::IncrementTo(
      this, _percentage, target, seconds, [this](float value) { UpdatePercentage(value); }, std::move(then));
}

}  // namespace Vantoly
