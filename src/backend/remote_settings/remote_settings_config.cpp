#include "backend/remote_settings/remote_settings_config.h"

#include "backend/networking/abstract_api_client.h"
#include "backend/remote_settings/issues.h"
#include "framework/logging/tarn_log.h"
#include "identity/application_id_settings.h"

namespace Tarnic::RemoteSettings {
namespace {

std::optional<std::string> Under(std::optional<std::string> url, std::string_view path) {
  if (url) *url += path;
  return url;
}

}  // namespace

std::optional<std::string> RemoteSettingsConfig::TryGetAppUrl() const {
  if (baseUrl.empty()) return std::nullopt;

  const auto application = AppId::ApplicationIdSettings::Instance();
  if (application && !application->EntityId().empty()) return baseUrl + "/" + application->EntityId();
  TarnLog::Error(kLogEmitter, application ? "entityId is null or empty" : "applicationIdSettings is null");
  return std::nullopt;
}

std::optional<std::string> RemoteSettingsConfig::TryGetSegmentationFileUrl() const {
  return Under(TryGetAppUrl(), "/segmentation.json");
}

std::optional<std::string> RemoteSettingsConfig::TryGetDefaultBaselineUrl() const {
  return Under(TryGetAppUrl(), "/baselines/default.json");
}

std::string RemoteSettingsConfig::DefaultBaselineText() const {
  return defaultBaselineData.IsObject() ? defaultBaselineData.Dump() : defaultBaselineData.AsString();
}

void RemoteSettingsConfig::OnLoaded() { baseUrl = Networking::Url::Trim(baseUrl); }

void RemoteSettingsConfig::Validate() const {
  RequireField(webRequestTimeoutSeconds > 0, "webRequestTimeoutSeconds", "must be positive");
  RequireField(defaultBaselineData.IsObject() || defaultBaselineData.IsString() || defaultBaselineData.IsNull(),
               "defaultBaselineData", "must be an object or the text of one");
}

}  // namespace Tarnic::RemoteSettings
