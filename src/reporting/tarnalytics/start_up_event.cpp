#include "reporting/tarnalytics/start_up_event.h"

#include "engine/data/guid.h"
#include "identity/application_id_settings.h"
#include "identity/identity_manager.h"
#include "reporting/tarnalytics/events_controllers.h"
#include "reporting/tarnalytics/models/keys.h"
#include "reporting/tarnalytics/pub_sub/pub_sub_settings.h"

namespace Tarnic::Tarnalytics {
namespace {

using DataCacheLocalNS::DataCacheLocal;
using Identifier::IdentityManager;
namespace Keys = Models::Keys;

Json AttributesOf(const AppId::ApplicationIdSettings& application) {
  const std::string& deviceId = IdentityManager::SystemDeviceId();
  return Json::Object{
      {Keys::EVENT_NAME, "temporary_user_id_attribution"},
      {Keys::APP_SLUG, application.AppSlug()},
      {"app_version", application.Version()},
      {"app_build", std::to_string(application.BuildNumber())},
      {Keys::PLATFORM, TarnalyticsController::GetPlatform()},
      {Keys::SESSION_ID, "temporary_" + Guid::New().ToDigits()},
      {Keys::SESSION_NUMBER, "0"},
      {Keys::USER_ID, DataCacheLocal::GetStringFromFileStatic(IdentityManager::TARNIC_USER_ID, deviceId)},
      {Keys::DATE, Models::DeviceDateText()},
      {Keys::ID, Guid::New().ToDigits()},
      {"system_device_id", deviceId}};
}

}  // namespace

Task<> DummyDateTimeService::UpdateRealTime() {
  AnchorLocal(DateTime::Now());
  AnchorUtc(DateTime::UtcNow());
  return CompletedTask();
}

Task<> StartUpEvent::Publish() {
  const auto application = AppId::ApplicationIdSettings::Instance();
  if (!application || !PubSubSettings::Instance()) co_return;

  co_await _clock.UpdateRealTime();
  std::string body = TarnalyticsController::BodyOf({Json().Set("attributes", AttributesOf(*application))});
  co_await _pubSubClient.FetchToken();
  co_await _pubSubClient.PushMessage(std::move(body), TarnalyticsEventsController::PublishEventsUrl());
}

}  // namespace Tarnic::Tarnalytics
