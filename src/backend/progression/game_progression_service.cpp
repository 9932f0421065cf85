/*
 * Builds and loads the progression at start, then saves it on a timer and whenever the application
 * loses focus. Both of these use _progression unchecked, so AsyncInit starts them only once it is
 * set. ResetService cancels the tasks and the focus subscription but leaves the loaded modules in
 * place.
 */
#include "backend/progression/game_progression_service.h"

#include <stdexcept>

#include "backend/player_data/data_cache.h"
#include "backend/progression/game_progression_provider.h"
#include "backend/remote_settings/remote_settings_service.h"
#include "engine/core/runtime.h"
#include "engine/core/waits.h"
#include "framework/services/services_manager.h"
#include "framework/tasks/tasks_extensions.h"

namespace Tarnic::Progression {
namespace {

using DataCacheNS::DataCache;

constexpr double kSaveIntervalSeconds = 1;

GameProgression::Modules MakeModules(const std::string& providerName) {
  // No name means a progression without modules, whereas an unknown name throws.
  if (providerName.empty()) return {};
  return AGameProgressionProvider::Named(providerName).GetGameProgressions();
}

}  // namespace

// Load reads the saves from the DataCache during AsyncInit, so that service has to be ready first.
ServiceTypeList GameProgressionService::GetDependencyClasses() const {
  return {typeid(DataCache), typeid(RemoteSettings::RemoteSettingsService)};
}

Task<ServiceInitializationResponse> GameProgressionService::AsyncInit() {
  const auto settings = GameProgressionServiceSettings::Instance();
  if (!settings) co_return ServiceInitializationResponse::Failure;

  auto progression =
      std::make_unique<GameProgression>(*GetService<DataCache>(), MakeModules(settings->progressionProvider));
  progression->Load();
  _progression = std::move(progression);  // only now, so that half-loaded modules can never be saved

  TasksExtensions::HandleBackgroundException(TimerSave());
  Runtime::Current().focusChanged.AddUnique(this, &GameProgressionService::OnFocusChanged);
  co_return ServiceInitializationResponse::Success;
}

void GameProgressionService::ResetService() {
  CancelTasks();
  Runtime::Current().focusChanged.RemoveAll(this);
}

GameProgression& GameProgressionService::Progressions() const {
  if (!_progression) throw std::logic_error("GameProgressionService has not been initialized.");
  return *_progression;
}

// Waits before each save, the first included, and has no exit of its own: ending it is left to
// CancelTasks.
Task<> GameProgressionService::TimerSave() {
  while (true) {
    co_await RealSeconds(kSaveIntervalSeconds);
    Guarded([this] { _progression->SaveDirtyProgressions(); });
  }
}

void GameProgressionService::OnFocusChanged(bool hasFocus) {
  if (!hasFocus) _progression->SaveProgressions();
}

}  // namespace Tarnic::Progression
