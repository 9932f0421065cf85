/*
 * Serves the consent section of the remote settings from one kept copy. Both getters fill the same
 * slot when it is empty and otherwise return its content, so once `GetDefaultConfig` has filled
 * it, `GetConfig` no longer reads the service.
 */
#include "consent/gdpr_remote_config.h"

#include <fmt/format.h>

#include "backend/remote_settings/remote_settings_service.h"
#include "engine/data/value.h"

namespace Tarnic::GDPR {
namespace {

std::optional<GdprRemoteConfig>& Kept() { return Slot<std::optional<GdprRemoteConfig>>(); }

}  // namespace

std::string GdprRemoteConfig::ToString() const {
  return fmt::format(
      "userCentricsNoticeId: {}, useTarnicCmp: {}, firstLayerImageUrl: {}, firstLayerImageHeightScale: {}",
      userCentricsNoticeId, Value(useTarnicCmp).ToString(), firstLayerImageUrl.value_or(""),
      Value(firstLayerImageHeightScale).ToString());
}

const GdprRemoteConfig& RemoteSettingsHandler::GetConfig(const RemoteSettings::RemoteSettingsService& remoteSettings) {
  std::optional<GdprRemoteConfig>& kept = Kept();
  return kept ? *kept : kept.emplace(remoteSettings.GetConfig<RemoteSettingsData>().gdpr);
}

const GdprRemoteConfig& RemoteSettingsHandler::GetDefaultConfig() {
  std::optional<GdprRemoteConfig>& kept = Kept();
  // Built from the member initialisers, with the notice id from `ConsentAddresses`.
  return kept ? *kept : kept.emplace();
}

}  // namespace Tarnic::GDPR
