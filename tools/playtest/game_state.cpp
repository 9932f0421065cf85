#include "playtest/game_state.h"

#include "engine/scene/scene_manager.h"
#include "framework/services/services_manager.h"

namespace Playtest {
namespace {

using namespace Engine;

Json ServiceStatuses() {
  Json statuses = Json::Object();
  for (const auto& service : Tarnic::ServicesManager::Instance().Services()) {
    statuses.Set(service->TypeName(), EnumName(service->Status()));
  }
  return statuses;
}

}  // namespace

Json GameState() { return Json::Object{{"scene", Scenes().ActiveScene().Name()}, {"services", ServiceStatuses()}}; }

}  // namespace Playtest
