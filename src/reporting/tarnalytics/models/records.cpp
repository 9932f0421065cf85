#include "reporting/tarnalytics/models/records.h"

#include "ads/ad_types.h"
#include "analytics/analytics_service.h"
#include "clocks/texts/time_service_helper.h"
#include "engine/core/runtime.h"
#include "engine/platform/platform.h"
#include "identity/application_id_settings.h"
#include "identity/identity_manager.h"
#include "reporting/tarnalytics/models/keys.h"
#include "reporting/tarnalytics/tarnalytics_config.h"
#include "reporting/tarnalytics/tarnalytics_controller.h"

namespace Tarnic::Tarnalytics::Models {
namespace {

using Analytics::MODE;
using Analytics::ParameterList;
using Identifier::IdentityManager;
using namespace Analytics::ParametersListExtensions;

void AddAll(ParameterList& attributes, const ValueMap& values, MODE mode, bool ignoreCollisions = false) {
  for (const auto& [key, value] : values) AddParameter(attributes, key, value, mode, ignoreCollisions);
}

ValueMap PackageVersions() {
  return {{Keys::ANALYTICS_VERSION, Analytics::AnalyticsCenterVersion::Version},
          {Keys::TARNALYTICS_VERSION, TarnalyticsProviderVersion::Version},
          {Keys::ADS_MANAGER_VERSION, Ads::AdsManagerVersion::Version}};
}

const char* InternetStatus() {
  return GetPlatform().Device().isNetworkReachable ? "ReachableViaLocalAreaNetwork" : "NotReachable";
}

}  // namespace

AnalyticsEvent::AnalyticsEvent(const Analytics::UserEvent& item) {
  _attributes = item.Parameters();
  AddAll(_attributes,
         {{Keys::EVENT_NAME, item.Key()},
          {Keys::EVENT_VALUE, item.EventValue()},
          {Keys::PLATFORM, TarnalyticsController::GetPlatform()},
          {Keys::INTERNET_STATUS, InternetStatus()}},
         MODE::KEEP_NEW);
  AddAll(_attributes, PackageVersions(), MODE::KEEP_NEW);

  // The context setters normally fill these.
  AddAll(_attributes,
         {{Keys::APP_SLUG, AppId::ApplicationIdSettings::Instance()->PackageIdentifier()},
          {Keys::SESSION_ID, "unknown"},
          {Keys::SESSION_NUMBER, "-1"},
          {Keys::USER_ID, IdentityManager::SystemDeviceId()}},
         MODE::KEEP_EXISTING);
  if (!ContainsParameter(_attributes, Keys::DATE)) _attributes.emplace_back(Keys::DATE, DeviceDateText());
  RemoveNullValues(_attributes);
}

AnalyticsUserProperties::AnalyticsUserProperties(ParameterList properties) {
  constexpr bool kSilently = true;
  const DeviceFacts& device = GetPlatform().Device();

  _attributes = std::move(properties);
  AddAll(_attributes,
         {{Keys::PLATFORM, TarnalyticsController::GetPlatform()},
          {Keys::DEVICE_MODEL, device.model},
          {Keys::DEVICE_MEMORY_MB, device.memoryMegabytes},
          {Keys::OS_VERSION, device.operatingSystem},
          {Keys::INSTALL_MODE, Runtime::Current().Config().isStaffProgram ? "DeveloperBuild" : "Unknown"},
          {Keys::INSTALLER_NAME, TarnalyticsController::GetInstallerName()},
          {Keys::CURRENT_VERSION, Runtime::Current().Config().version}},
         MODE::KEEP_NEW, kSilently);
  AddAll(_attributes, PackageVersions(), MODE::KEEP_NEW, kSilently);
  AddParameter(_attributes, Keys::USER_ID, IdentityManager::SystemDeviceId(), MODE::KEEP_EXISTING, kSilently);
  if (!ContainsParameter(_attributes, Keys::INSTALL_DATE))
    _attributes.emplace_back(Keys::INSTALL_DATE, DeviceDateText());
}

std::string DeviceDateText() { return DateTime::UtcNow().Format(DateUtilities::TimeServiceHelper::DATETIME_FORMAT); }

}  // namespace Tarnic::Tarnalytics::Models
