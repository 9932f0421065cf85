/*
 * Connects the consent provider, the stored answers and the reports to the back end and analytics.
 * A start fetches the services, picks a provider, passes its consent mode to the storage,
 * initialises it and runs the first-open form. Later forms go through `ShowPopUp` as well.
 * `SendUserConsent` builds its record from what the storage holds at that moment.
 */
#include "consent/gdpr_manager.h"

#include "analytics/analytics_service.h"
#include "backend/remote_settings/remote_settings_service.h"
#include "consent/gdpr_remote_config.h"
#include "consent/idfa/idfa_manager.h"
#include "consent/providers/tarnic_gdpr_provider.h"
#include "consent/providers/user_centrics_provider.h"
#include "consent/reports/gdpr_analytics.h"
#include "consent/reports/gdpr_consent_client.h"
#include "framework/logging/tarn_log.h"
#include "framework/services/player_wait.h"
#include "framework/services/services_manager.h"
#include "framework/tasks/tasks_extensions.h"
#include "identity/application_id_service.h"
#include "storage/data_cache_local.h"

namespace Tarnic::GDPR {
namespace {

using Analytics::AnalyticsService;
using AppId::ApplicationIdService;
using DataCacheLocalNS::DataCacheLocal;
using IDFA::IdfaManager;
using RemoteSettings::RemoteSettingsService;

/// The record is best effort, and the client has already logged what went wrong with the request.
void WarnOfLostRecord(const AnyTask& post) { TarnLog::Warning("GDPRManager", MessageOf(post.Error())); }

}  // namespace

// Both are defaulted here because the header only declares the types behind the `unique_ptr`
// members, and destroying those needs the complete types.
GDPRManager::GDPRManager() = default;
GDPRManager::~GDPRManager() = default;

// Names each service that `AsyncInit` and `PickProvider` fetch; a new `GetService` call there
// needs its type here too.
ServiceTypeList GDPRManager::GetDependencyClasses() const {
  return {typeid(AnalyticsService), typeid(ApplicationIdService), typeid(ConsentStorage),
          typeid(DataCacheLocal),   typeid(IdfaManager),          typeid(RemoteSettingsService)};
}

Task<ServiceInitializationResponse> GDPRManager::AsyncInit() {
  const Ref<AnalyticsService> analytics = GetService<AnalyticsService>();
  _consentStorage = GetService<ConsentStorage>();
  _idfaManager = GetService<IdfaManager>();
  if (!_consentClient) {  // an earlier start's may still be posting
    _consentClient = std::make_unique<GdprConsentClient>(analytics, GetService<ApplicationIdService>(),
                                                         GetService<DataCacheLocal>());
  }
  _gdprAnalytics = std::make_unique<GdprAnalytics>(analytics, _consentStorage);

  PickProvider();
  // Set before the form can show, because `SendUserConsent` looks at the mode to decide whether
  // the TCF text goes into the record.
  _consentStorage->SetConsentMode(_provider->ConsentMode());
  co_await _provider->Init();
  co_await ShowPopUp(GdprAnalytics::ANALYTICS_LOCATION_FIRST_OPEN, /*firstOpen=*/true);
  co_return ServiceInitializationResponse::Success;
}

void GDPRManager::PickProvider() {
  // `GetConfig` keeps its first result, so a repeated start picks the same kind of provider. The
  // consent platform's provider is then built anew, while our own is reused.
  if (!RemoteSettingsHandler::GetConfig(*GetService<RemoteSettingsService>()).useTarnicCmp) {
    _provider = std::make_unique<UserCentricsProvider>(_consentStorage, this);
  } else if (!_provider) {
    _provider = std::make_unique<TarnicGdprProvider>(_consentStorage, this);
  }
}

Task<> GDPRManager::ShowPopUp(std::string location, bool firstOpen) {
  const Ref<AGdprProvider> provider = _provider.get();
  // Leaves before any display event, so a form that is not due does not show up in analytics.
  if (firstOpen && !co_await provider->NeedsFirstPopup()) co_return;

  _gdprAnalytics->DisplayPopup(location, provider->GetNotice());
  const Task<> answered = firstOpen ? provider->ShowFirstOpenPopup() : provider->ShowPopup(location);
  const PlayerWait asking;  // the player's time: on a first launch the whole start-up waits here
  co_await answered;
  _gdprAnalytics->ClosePopup(location, provider->GetNotice());
}

void GDPRManager::SendUserConsent(const std::string& language) {
  // In `Boolean` mode the record goes without a TCF text, even if the storage still holds one from
  // earlier.
  const bool isTcf = _consentStorage->ConsentMode() == ConsentStorage::ConsentModeType::TcfV2;
  const Task<bool> post = _consentClient->SendData(_consentStorage->GetJson(), _provider->GetNotice(), IsLat(),
                                                   language, isTcf ? _consentStorage->TcfV2Consent() : std::nullopt);
  // The signal below does not wait for this post, so its listeners cannot take it as proof that
  // the record has arrived.
  TasksExtensions::HandleBackgroundException(post, WarnOfLostRecord);
  OnUserConsentChanged.RaiseGuarded();
}

// Needs `_idfaManager` from `AsyncInit`. The device is asked on each call, so a changed setting
// counts from the next record on.
bool GDPRManager::IsLat() const { return _idfaManager->IsUserLat(); }

}  // namespace Tarnic::GDPR
