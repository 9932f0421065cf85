#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/json_fields.h"
#include "framework/prelude.h"

namespace Tarnic::RemoteSettings {
class RemoteSettingsService;
}

namespace Tarnic::Attribution {

/// The parameters of one formula. Bins are ascending upper bounds of the revenue that a player has brought.
struct AbstractConfig {
  int version = 0;
  JSON_FIELDS(version)
};

struct AdIapBinsConfig : AbstractConfig {
  [[nodiscard]] std::string ToString() const;

  std::vector<double> ad_bins;
  std::vector<double> iap_bins;
  JSON_FIELDS_AFTER(AbstractConfig, ad_bins, iap_bins)
};

struct LtvBinsConfig : AbstractConfig {
  [[nodiscard]] std::string ToString() const;

  std::vector<double> bins;
  JSON_FIELDS_AFTER(AbstractConfig, bins)
};

/// Which formula computes the conversion value, and with what.
struct ConversionValueConfig {
  [[nodiscard]] std::string ToString() const;

  std::optional<std::string> method_chosen;
  std::optional<AdIapBinsConfig> ad_iap_bins_parameters;
  std::optional<LtvBinsConfig> ltv_bins_parameters;
  JSON_FIELDS(method_chosen, ad_iap_bins_parameters, ltv_bins_parameters)
};

/// This package's view of the remote settings document.
struct RemoteSettingsData {
  [[nodiscard]] std::string ToString() const;

  std::optional<ConversionValueConfig> conversion_value;
  JSON_FIELDS(conversion_value)
};

namespace RemoteSettingsHandler {
/// Read once, and kept for the rest of the run.
[[nodiscard]] const RemoteSettingsData& GetData(const RemoteSettings::RemoteSettingsService& remoteSettings);
}  // namespace RemoteSettingsHandler

}  // namespace Tarnic::Attribution
