/*
 * Connects the game's classes to the registries that the runtime looks them up in. Services are
 * registered as types, scenes as names with builder functions, templates through one function for
 * each area, and exposed classes as types for the staff editor. RegisterCatalogue is the single
 * way in and runs these groups in turn, then starts two helpers that are not services. A new
 * service or scene needs its header included above and an entry in the matching function.
 */
#include "app/catalogue.h"

#include "ads/fake/fake_ads_provider.h"
#include "ads/mediation/applovin_command.h"
#include "ads/mediation/applovin_provider.h"
#include "ads/rating/rating_pop_up_service.h"
#include "ads/screens/ad_screens.h"
#include "analytics/analytics_service.h"
#include "backend/location/geo_location_service.h"
#include "backend/location/ip_address_service.h"
#include "backend/login/tarn_login.h"
#include "backend/login/tarn_login_settings.h"
#include "backend/player_data/data_cache.h"
#include "backend/progression/game_progression_service.h"
#include "backend/remote_settings/remote_settings_service.h"
#include "backend/user_id.h"
#include "clocks/dates/local_date_service.h"
#include "clocks/dates/online_date_service.h"
#include "clocks/game_timer_service.h"
#include "consent/gdpr_manager.h"
#include "consent/idfa/idfa_manager.h"
#include "consent/popup/templates/consent_form.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"
#include "framework/expose/expose.h"
#include "framework/logging/tarn_logger.h"
#include "framework/scenes/scenes_service.h"
#include "framework/services/service_types.h"
#include "framework/tasks/main_thread_executor.h"
#include "game/entry_scene/entry_scene.h"
#include "game/offers/come_back/local_notification_trigger.h"
#include "game/scenes/park_scene.h"
#include "identity/application_id_service.h"
#include "identity/identity_manager.h"
#include "identity/shared_data/shared_data_service.h"
#include "launch/launch_scenes.h"
#include "presentation/assets/sprite_atlas_request_handler.h"
#include "presentation/audio/audio_service.h"
#include "presentation/notifications/local_notification_commands.h"
#include "presentation/notifications/local_notifications_service.h"
#include "presentation/views/ui_service.h"
#include "presentation/views/view_templates.h"
#include "reporting/adjust/adjust_provider.h"
#include "reporting/attribution/attribution_manager.h"
#include "reporting/conversion_events/conversion_events_service.h"
#include "reporting/firebase/crashlytics_service.h"
#include "reporting/firebase/firebase_initializer_service.h"
#include "reporting/firebase/firebase_provider.h"
#include "reporting/game_analytics/game_analytics_provider.h"
#include "reporting/tarnalytics/tarnalytics_provider.h"
#include "storage/data_cache_local.h"
#include "tracking/crashes/crash_detector_service.h"
#include "tracking/events/arcade_game_events_service.h"
#include "tracking/events/navigation_events_service.h"
#include "tracking/heartbeat/launch_heartbeat_tracker_service.h"
#include "tracking/performance/game_performance_tracker.h"
#include "tracking/sessions/session_tracker_service.h"

namespace Vantoly {
namespace {

/// The types that the settings' service list may name.
void RegisterServices() {
  // A reference, because a copy would take the registrations and lose them when the function
  // returns. Register accepts one or more types in a call, and the lines below group related ones.
  ServiceTypeRegistry& types = ServiceTypes();
  types.Register<TarnLogger, MainThreadExecutor, Tarnic::Scenes::ScenesService>();
  types.Register<Tarnic::DataCacheLocalNS::DataCacheLocal>();
  // The analytics hub; the providers that report to outside services are separate types further
  // down, so the settings can name them one by one.
  types.Register<Tarnic::Analytics::AnalyticsService>();
  types.Register<Tarnic::AppId::ApplicationIdService, Tarnic::SharedData::SharedDataService>();
  types.Register<Tarnic::Identifier::IdentityManager, Tarnic::GameTimer::GameTimerService>();
  types.Register<Tarnic::DateUtilities::LocalDateService, Tarnic::DateUtilities::OnlineDateService>();
  types.Register<Tarnic::TarnicLogin::TarnLogin, Tarnic::DataCacheNS::DataCache, Tarnic::Identifier::UserId>();
  types.Register<Tarnic::IpAddress::IpAddressService, Tarnic::GeoLocation::GeoLocationService>();
  types.Register<Tarnic::RemoteSettings::RemoteSettingsService, Tarnic::Progression::GameProgressionService>();
  types.Register<Tarnic::SessionTracker::SessionTrackerService, Tarnic::CrashDetector::CrashDetectorService>();
  types.Register<Tarnic::Analytics::NavigationEventsService, Tarnic::Analytics::ArcadeGameEventsService>();
  types.Register<Tarnic::GamePerformanceTracker::GamePerformanceTracker>();
  types.Register<Tarnic::Analytics::LaunchHeartbeat::LaunchHeartbeatTrackerService>();
  // Consent has three entries, because its storage and the IDFA manager are services of their own
  // beside the GDPR manager.
  types.Register<Tarnic::GDPR::ConsentStorage, Tarnic::IDFA::IdfaManager, Tarnic::GDPR::GDPRManager>();
  types.Register<RatingPopUpService>();
  types.Register<Tarnic::Audio::AudioService, Tarnic::UI::UIService>();
  types.Register<Tarnic::Notifications::LocalNotificationsService>();
  // The fake provider is registered next to the real one below, which leaves the choice between
  // them to the settings and not to this code.
  types.Register<Tarnic::Ads::AdsService, Tarnic::Ads::FakeAdsProvider>();
  // The user id linker is a type apart from the provider, so it needs its own entry; Adjust has
  // the same pair.
  types.Register<Tarnic::ApplovinMax::ApplovinProvider, Tarnic::ApplovinMax::ApplovinUserIdLinker>();
  types.Register<Tarnic::Tarnalytics::TarnalyticsProvider, Tarnic::Analytics::GameAnalyticsProvider>();
  types.Register<Tarnic::Analytics::AdjustProvider, Tarnic::Analytics::AdjustUserIdLinker>();
  // Firebase takes three entries: the initializer, the analytics provider, and Crashlytics on the
  // next line.
  types.Register<Tarnic::Analytics::FirebaseInitializerService, Tarnic::Analytics::FirebaseProvider>();
  types.Register<Tarnic::Analytics::CrashlyticsService>();
  types.Register<Tarnic::Attribution::AttributionManager, Tarnic::ConversionEvents::ConversionEventsService>();
}

/// In build order.
void RegisterScenes() {
  // The order of these calls is the build order, so a scene put in between would shift those after
  // it. The digits in the first two names match their positions, counted from 0. Each builder is
  // passed as a function and is not called here.
  Scenes().Register("0_Bootstrap", Tarnic::Loading::BuildBootstrapScene);
  Scenes().Register("1_Persistent", Tarnic::Loading::BuildPersistentScene);
  // The game's own scenes take their names from constants, so that other code can refer to them
  // without repeating the text.
  Scenes().Register(kEntrySceneName, BuildEntryScene);
  Scenes().Register(kParkSceneName, BuildParkScene);
}

void RegisterTemplates() {
  // Each area registers its own templates, so a new one belongs in the area's function; only a new
  // area needs a line here.
  Tarnic::Loading::RegisterLaunchTemplates();
  Tarnic::UI::RegisterViewTemplates();
  Tarnic::Ads::RegisterAdTemplates();
  Tarnic::GDPR::RegisterConsentTemplates();
}

/// What the staff editor lists.
void RegisterExposedClasses() {
  // The class is given as a template argument and no object is passed. Settings can be exposed as
  // well as commands, as TarnLoginSettings shows.
  ExposeClass<Tarnic::Scenes::ScenesCommands>();
  ExposeClass<Tarnic::Notifications::LocalNotificationCommands>();
  ExposeClass<Tarnic::TarnicLogin::TarnLoginSettings>();
  ExposeClass<Tarnic::ApplovinMax::ApplovinCommand>();
}

}  // namespace

// Needs a running runtime, since the registries are filled through it. The functions above are
// local to this file, so no other code can register just one of the groups.
void RegisterCatalogue() {
  RegisterServices();
  RegisterScenes();
  RegisterTemplates();
  RegisterExposedClasses();
  // Neither this class nor LocalNotificationTrigger is in the service list above, so the settings
  // cannot name them and they are started directly. Both calls are static, and no object is kept
  // here.
  Tarnic::AssetLoading::SpriteAtlasRequestHandler::Initialize();
  LocalNotificationTrigger::ListenForComeBacks();
}

}  // namespace Vantoly
