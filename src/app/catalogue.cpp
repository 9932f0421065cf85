#include "app/catalogue.h"

#include "analytics/analytics_service.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"
#include "framework/expose/expose.h"
#include "framework/logging/tarn_logger.h"
#include "framework/scenes/scenes_service.h"
#include "framework/services/service_types.h"
#include "framework/tasks/main_thread_executor.h"
#include "presentation/assets/sprite_atlas_request_handler.h"
#include "presentation/audio/audio_service.h"
#include "storage/data_cache_local.h"

namespace Vantoly {
namespace {

/// The types that the settings' service list may name.
void RegisterServices() {
  ServiceTypeRegistry& types = ServiceTypes();
  types.Register<TarnLogger, MainThreadExecutor, Tarnic::Scenes::ScenesService>();
  types.Register<Tarnic::DataCacheLocalNS::DataCacheLocal>();
  types.Register<Tarnic::Analytics::AnalyticsService>();
  types.Register<Tarnic::Audio::AudioService>();
}

/// In build order.
void RegisterScenes() {}

void RegisterTemplates() {}

/// What the staff editor lists.
void RegisterExposedClasses() { ExposeClass<Tarnic::Scenes::ScenesCommands>(); }

}  // namespace

void RegisterCatalogue() {
  RegisterServices();
  RegisterScenes();
  RegisterTemplates();
  RegisterExposedClasses();
  Tarnic::AssetLoading::SpriteAtlasRequestHandler::Initialize();
}

}  // namespace Vantoly
