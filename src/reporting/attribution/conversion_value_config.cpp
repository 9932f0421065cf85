/*
 * Renders the conversion value settings as text, from the whole record down to its bins, and hands
 * out the parsed record itself. Each ToString prints its own fields and leaves nested records and
 * bin lists to the TextOf helpers. GetData fetches the record on its first call and keeps it in a
 * slot that later calls share.
 */
#include "reporting/attribution/conversion_value_config.h"

#include <fmt/format.h>

#include "backend/remote_settings/remote_settings_service.h"
#include "engine/data/numbers.h"
#include "engine/data/text.h"

namespace Tarnic::Attribution {
namespace {

std::string TextOf(const std::vector<double>& bounds) {
  std::vector<std::string> texts;
  for (const double bound : bounds) texts.push_back(ShortestText(bound));
  return Text::Join(texts, " - ");
}

template <class Record>
std::string TextOf(const std::optional<Record>& record) {
  // An absent record leaves its label with nothing after it, so the other lines of the text keep
  // their places.
  return record ? record->ToString() : "";
}

}  // namespace

std::string AdIapBinsConfig::ToString() const {
  return fmt::format("Version: {}\n ad_bins: {}\n iap_bins: {}", version, TextOf(ad_bins), TextOf(iap_bins));
}

std::string LtvBinsConfig::ToString() const { return fmt::format("Version: {}\n bins: {}", version, TextOf(bins)); }

std::string ConversionValueConfig::ToString() const {
  return fmt::format("Type: {}\n ad_iap_bins_parameters: {}\n ltv_bins_parameters: {}", method_chosen.value_or(""),
                     TextOf(ad_iap_bins_parameters), TextOf(ltv_bins_parameters));
}

std::string RemoteSettingsData::ToString() const { return "ConversionValue: " + TextOf(conversion_value); }

const RemoteSettingsData& RemoteSettingsHandler::GetData(const RemoteSettings::RemoteSettingsService& remoteSettings) {
  auto& data = Slot<std::optional<RemoteSettingsData>>();
  // The argument matters only while the slot is empty; a later call returns the kept record,
  // whatever the service holds by then.
  if (!data) data = remoteSettings.GetConfig<RemoteSettingsData>();
  return *data;
}

}  // namespace Tarnic::Attribution
