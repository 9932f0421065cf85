/*
 * Starts the mediation SDK and stands between it and the ads service. `AsyncInit` runs
 * `InitializeProvider` against a time limit: that reads the settings, hands over the user id,
 * builds the three mechanisms, waits for the SDK, applies the consent and last of all registers
 * with the ads service. Problems on the way gather in `_issues` and become the details of a
 * successful response. `ResetService` takes down the mechanisms and the command object but does
 * not shut the SDK down, so a later start may find it running.
 */
#include "ads/mediation/applovin_provider.h"

#include <fmt/format.h>

#include <stdexcept>

#include "ads/mediation/applovin_command.h"
#include "ads/mediation/audience_network.h"
#include "backend/user_id.h"
#include "consent/consent_storage.h"
#include "consent/gdpr_manager.h"
#include "consent/idfa/idfa_manager.h"
#include "engine/core/task_combinators.h"
#include "engine/data/text.h"
#include "framework/logging/tarn_log.h"
#include "framework/services/services_manager.h"
#include "framework/tasks/tasks_extensions.h"
#include "identity/application_id_settings.h"
#include "identity/identity_manager.h"

namespace Tarnic::ApplovinMax {
namespace {

using GDPR::ConsentStorage;
using Identifier::IdentityManager;

/// On top of the wait for the first loads.
constexpr std::chrono::seconds kSdkStartAllowance{5};
/// The mediation vendor at the consent platform.
constexpr std::string_view kConsentTemplateId = "fHczTMzX8";

// The status is SUCCESS either way. Two issues joined with ", " read "Banner Id is missing, User
// Id not found."
ServiceInitializationResponse SuccessWith(const ApplovinProvider::Issues& issues, std::string_view separator) {
  if (issues.empty()) return ServiceInitializationResponse::Success;
  return {ServiceStatus::SUCCESS, Text::Join(issues, separator)};
}

}  // namespace

// `GDPRManager` and `IdfaManager` are listed for the order of the start alone: nothing here
// fetches them.
ServiceTypeList ApplovinProvider::GetDependencyClasses() const {
  return {typeid(Ads::AdsService), typeid(Analytics::AnalyticsService), typeid(ConsentStorage),
          typeid(IdentityManager), typeid(GDPR::GDPRManager),           typeid(IDFA::IdfaManager)};
}

Task<ServiceInitializationResponse> ApplovinProvider::AsyncInit() {
  _adsService = GetService<Ads::AdsService>();
  _consentStorage = GetService<ConsentStorage>();
  _sdkAnalytics =
      std::make_unique<Ads::SdkAdsAnalyticsController>(GetService<Analytics::AnalyticsService>(), "AppLovinMAX");
  _issues.clear();

  try {
    const Task<> start = InitializeProvider();
    const auto patience = Ads::WholeMilliseconds(_adsService->Config().SplashScreenAdsLoadingTimeout());
    // `WhenAny` gives the index of the task that ended first, so 0 means the start beat the delay.
    // A loading timeout of 10 seconds makes a limit of 15.
    if (co_await WhenAny(start, Delay(patience + kSdkStartAllowance)) == 0) {
      // Rethrows what the start failed with, so that the catch below turns it into an issue.
      start.Result();
    } else {
      TarnLog::Error(Ads::kLogId,
                     "AppLovin SDK init Timed out. We will move on to the game and stop waiting for it to initialize. "
                     "When it does, ads should become ready.");
      _issues.emplace_back("SDK_INIT_TIMEOUT");
      // The start goes on past the limit, and nobody awaits it any more, so a later failure has to
      // be picked up here.
      TasksExtensions::HandleBackgroundException(start);
    }
  } catch (const std::exception& error) {
    TarnLog::Exception(Ads::kLogId, error);
    _issues.push_back(std::string("AppLovin MAX failed to initialize, we just won't display ads. ") + error.what());
  }
  co_return SuccessWith(_issues, ", ");
}

void ApplovinProvider::ResetService() {
  CancelTasks();
  if (_consentStorage) _consentStorage->OnUserConsentChanged.RemoveAll(this);
  // Each mechanism leaves its field before `Dispose` fails the pending work, so code that reacts
  // to the failure already finds the format unavailable.
  if (const auto mechanism = std::move(_interstitial)) mechanism->Dispose();
  if (const auto mechanism = std::move(_rewarded)) mechanism->Dispose();
  if (const auto mechanism = std::move(_banner)) mechanism->Dispose();
  if (_command) _command->Destroy();
}

Task<> ApplovinProvider::InitializeProvider() {
  SetupConfigurations();
  SetupUserId(_issues);
  SetupMechanisms();
  co_await InitializeSdk();

  // The event tells of later changes only, so the direct call below applies the consent that is
  // already stored.
  _consentStorage->OnUserConsentChanged.AddUnique(this, &ApplovinProvider::SetUserConsent);
  SetUserConsent();
  _command = SceneObject::Create("ApplovinCommand");
  _command->KeepAcrossLoads();
  _command->Add<ApplovinCommand>();
  co_await _adsService->DefineAdProvider(*this);
}

void ApplovinProvider::SetupConfigurations() {
  _config = ApplovinMAXConfig::Instance();
  // Ends the whole start, and `AsyncInit` reports it. A missing id below only adds an issue: its
  // mechanism is still built, and `IsSetup` is false for it.
  if (!_config) throw std::runtime_error("Its settings are missing.");

  const Ads::AdsConfig& ads = _adsService->Config();
  if (ads.HasBanner() && _config->androidBannerId.empty()) _issues.emplace_back("Banner Id is missing");
  if (ads.HasInterstitials() && _config->androidInterstitialVideoId.empty()) {
    _issues.emplace_back("Interstitial Id is missing");
  }
  if (ads.HasRewarded() && _config->androidRewardedVideoId.empty()) _issues.emplace_back("Rewarded Id is missing");
}

void ApplovinProvider::SetupUserId(Issues& issues) {
  const Ref<IdentityManager> identity = GetService<IdentityManager>();
  const std::string userId = identity->UserId().value_or("");
  const std::string deviceId = identity->DeviceIdentifier().value_or("");
  if (userId.empty()) issues.emplace_back("User Id not found.");
  if (deviceId.empty()) issues.emplace_back("Tarnic device Id not found.");

  const auto text = fmt::format("{}|{}|{}", userId, deviceId, AppId::ApplicationIdSettings::Instance()->Version());
  // The first call finds no stored text and so gets through. If the user id was missing then,
  // "|d1|1.2" was sent, and a later "u1|d1|1.2" differs and is sent too; the same text again is
  // not. A reset keeps the stored text.
  if (std::exchange(_userIdConcat, text) != text) Sdk::GetMediationSdk().SetUserId(text);
}

void ApplovinProvider::SetupMechanisms() {
  const Ads::AdsConfig& ads = _adsService->Config();
  Ads::SdkAdsAnalyticsController& analytics = *_sdkAnalytics;
  _interstitial = std::make_unique<InterstitialMechanism>(_config->androidInterstitialVideoId, analytics);
  _rewarded = std::make_unique<RewardedMechanism>(_config->androidRewardedVideoId, analytics, ads.DelayToRewardUser());
  _banner = std::make_unique<BannerMechanism>(_config->androidBannerId, analytics, ads.BannerPosition());
}

Task<> ApplovinProvider::InitializeSdk() {
  Sdk::MediationSdk& sdk = Sdk::GetMediationSdk();
  // With the SDK already up, the key, the logging switch and `OnInitCallback` are skipped, and the
  // start goes straight on to the consent.
  if (sdk.IsInitialized()) co_return;

  const TaskCompletionSource<> started;
  sdk.SetVerboseLogging(_config->displayIntegrationHelper);
  sdk.SetSdkKey(_config->sdkKey);
  sdk.InitializeSdk([started] { started.SetResult(); });
  started.GetTask().OnDone(this, [this] { OnInitCallback(); });  // also when a reset has ended this wait
  co_await started.GetTask();
}

void ApplovinProvider::OnInitCallback() const {
  Sdk::MediationSdk& sdk = Sdk::GetMediationSdk();

  if (_config->displayIntegrationHelper) sdk.ShowMediationDebugger();
  sdk.SetDoNotSell(false);
  sdk.SetIsAgeRestrictedUser(false);
}

void ApplovinProvider::SetUserConsent() {
  // Under TCF v2 the vendor's own entry decides, otherwise the general consent to in-app
  // monetisation.
  const bool hasConsent = _consentStorage->ConsentMode() == ConsentStorage::ConsentModeType::TcfV2
                              ? _consentStorage->GetConsent(kConsentTemplateId)
                              : _consentStorage->GetConsent(ConsentStorage::ConsentKeys::InAppMonetisation);
  using Options = std::vector<std::string>;
  AudienceNetwork::SetDataProcessingOptions(hasConsent ? Options{} : Options{"LDU"});  // limited data use

  Sdk::MediationSdk& sdk = Sdk::GetMediationSdk();
  // The data processing options above are set in every case, but the SDK gets the consent flag
  // only where its consent dialog may apply.
  if (sdk.GetConsentDialogState() != Sdk::MediationSdk::ConsentDialogState::DoesNotApply) {
    sdk.SetHasUserConsent(hasConsent);
  }
}

// Between a reset and the next start the fields are null, and it is the dereference of the empty
// `Ref` that throws.
AdMechanism& ApplovinProvider::GetAdMechanism(AD_TYPE adType) {
  if (adType == AD_TYPE::REWARDED) return *Ref<AdMechanism>(_rewarded.get());
  if (adType == AD_TYPE::INTERSTITIAL) return *Ref<AdMechanism>(_interstitial.get());
  if (adType == AD_TYPE::BANNER) return *Ref<AdMechanism>(_banner.get());
  throw std::out_of_range("adType");
}

ServiceTypeList ApplovinUserIdLinker::GetDependencyClasses() const {
  return {typeid(ApplovinProvider), typeid(Identifier::UserId)};
}

// The issues stay local and go into this service's own response, so those of the provider's start
// are left as they were.
Task<ServiceInitializationResponse> ApplovinUserIdLinker::AsyncInit() {
  ApplovinProvider::Issues issues;
  GetService<ApplovinProvider>()->SetupUserId(issues);
  co_return SuccessWith(issues, ",");
}

}  // namespace Tarnic::ApplovinMax
