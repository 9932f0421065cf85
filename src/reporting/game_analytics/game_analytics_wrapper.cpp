#include "reporting/game_analytics/game_analytics_wrapper.h"

#include "engine/scene/scene_object.h"
#include "sdk/analytics/game_analytics.h"

namespace Tarnic::Analytics {
namespace {

struct SdkState {
  bool isInitialized = false;
};

}  // namespace

void GameAnalyticsWrapper::Initialize() { _executor->ExecuteInUpdate(InitializeOnMainThread); }

void GameAnalyticsWrapper::NewDesignEvent(std::string eventKey, float value) {
  _executor->ExecuteInUpdate(
      [key = std::move(eventKey), value] { Sdk::GetGameAnalytics().NewDesignEvent(key, value); });
}

void GameAnalyticsWrapper::SetEnabledEventSubmission(bool isEnabled) {
  _executor->ExecuteInUpdate([isEnabled] { Sdk::GetGameAnalytics().SetEnabledEventSubmission(isEnabled); });
}

void GameAnalyticsWrapper::InitializeOnMainThread() {
  if (Slot<SdkState>().isInitialized) return;

  SceneObject& host = SceneObject::Create("GameAnalytics");
  host.Add<Sdk::GameAnalyticsComponent>();
  host.Add<Sdk::GameAnalyticsSpecialEvents>();
  host.KeepAcrossLoads();
  Sdk::GetGameAnalytics().Initialize();
  Slot<SdkState>().isInitialized = true;
}

}  // namespace Tarnic::Analytics
