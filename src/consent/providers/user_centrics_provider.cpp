/*
 * Wraps the callback style of the outside consent platform in tasks. Init starts the platform once
 * and learns whether the first form is due. Showing either layer then yields a dismissal, which
 * StoreAnswer follows with a request for the TCF string before it stores both and notifies the
 * manager. The latest response sits in a slot shared by all providers, where analytics reads it
 * after the form closes.
 */
#include "consent/providers/user_centrics_provider.h"

#include <stdexcept>

#include "backend/remote_settings/remote_settings_service.h"
#include "consent/providers/user_centrics_popup_ui.h"
#include "engine/core/waits.h"
#include "engine/scene/scene_object.h"
#include "framework/logging/tarn_log.h"
#include "framework/services/services_manager.h"
#include "sdk/stand_in_consent_platform.h"

namespace Tarnic::GDPR {
namespace {

/// Lets the platform's scene object wake before it is configured.
constexpr Wait kWakeUp = RealSeconds(0.01);

Sdk::ConsentPlatform& Cmp() { return Slot<Sdk::StandInConsentPlatform>(); }

/// A callback for the platform. Whichever thread calls it, what awaits the source goes on on the main one.
template <class T>
auto Completing(const TaskCompletionSource<T>& source) {
  // Captures the source by value: the popup methods return before the platform calls back, and
  // their local source is gone by then.
  return [source](const T& result) { source.SetResult(result); };
}

}  // namespace

UserCentricsProvider::UserCentricsProvider(Ref<ConsentStorage> consentStorage, Ref<GDPRManager> gdprManager)
    : AGdprProvider(std::move(consentStorage), std::move(gdprManager)),
      _remoteSettings(GetService<RemoteSettings::RemoteSettingsService>()) {}

const std::optional<UserCentricsProvider::Response>& UserCentricsProvider::LastResponse() {
  return Slot<std::optional<Response>>();
}

// Keeps the task itself, so callers during the start share it and a failed start is not tried
// again.
Task<bool> UserCentricsProvider::Init() { return _start ? *_start : _start.emplace(StartPlatform()); }

Task<bool> UserCentricsProvider::StartPlatform() {
  SceneObject& host = SceneObject::Create("Usercentrics");
  host.KeepAcrossLoads();
  Cmp().AttachTo(host);
  // The settings below must wait until the host object has woken.
  co_await kWakeUp;

  SetNoticeId(Config().userCentricsNoticeId);
  Cmp().SetSettingsId(NoticeId());
  Cmp().SetDebugMode(false);
  const TaskCompletionSource<bool> shouldCollectConsent;
  Cmp().Initialize(Completing(shouldCollectConsent), [shouldCollectConsent](const std::string& error) {
    shouldCollectConsent.SetError(std::make_exception_ptr(std::runtime_error(error)));
  });
  // This answer goes to NeedsFirstPopup, which says false until then. Init itself still returns
  // true when no consent needs collecting.
  _shouldShowFirstOpenPopup = co_await shouldCollectConsent.GetTask();
  // Read after the initialisation has succeeded; until then the version is empty.
  SetNoticeVersion(Cmp().NoticeVersion());
  co_return true;
}

// Not a coroutine: the layer is requested during the call itself, and the returned task covers the
// wait and the storing.
Task<> UserCentricsProvider::ShowFirstOpenPopup() {
  const TaskCompletionSource<Response> dismissal;
  Cmp().ShowFirstLayer(UserCentricsPopupUI::GetBannerSettings(Config()), Completing(dismissal));
  return StoreAnswer(dismissal.GetTask());
}

Task<> UserCentricsProvider::ShowPopup(std::string /*location*/) {
  const TaskCompletionSource<Response> dismissal;
  Cmp().ShowSecondLayer(Completing(dismissal));
  return StoreAnswer(dismissal.GetTask());
}

Task<> UserCentricsProvider::StoreAnswer(Task<Response> dismissal) {
  const Response response = co_await dismissal;
  // Kept before the next wait, so LastResponse already has the answer while the TCF string is
  // being fetched.
  Slot<std::optional<Response>>() = response;

  const TaskCompletionSource<std::string> tcString;
  Cmp().GetTcfData(Completing(tcString));
  SetUserConsent(co_await tcString.GetTask(), response.consents);
}

void UserCentricsProvider::SetUserConsent(std::string tcString,
                                          const std::vector<Sdk::ConsentPlatform::ServiceConsent>& consents) {
  ConsentMap answers;
  for (const auto& service : consents) {
    // An entry that the map refuses is logged and skipped, and the remaining services are still
    // stored.
    if (!answers.TryAdd(service.templateId, ConsentStorage::ValueOf(service.isEssential, service.status))) {
      TarnLog::Info("Couldn't add " + service.templateId + " to consentMap");
    }
  }
  // The TCF string and the map belong to one answer, so both are stored before the manager is
  // told.
  _consentStorage->SetTcfV2Consent(std::move(tcString));
  _consentStorage->FromDictionary(answers);
  _gdprManager->SendUserConsent(Cmp().DefaultLanguage());
}

}  // namespace Tarnic::GDPR
