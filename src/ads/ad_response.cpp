/*
 * Supplies the ready-made outcomes and the two ways to write a response out: as a map for
 * analytics and as one line of text.
 */
#include "ads/ad_response.h"

#include "framework/extensions/dictionary_extensions.h"

namespace Tarnic::Ads {

// Only the status is given, so the texts stay absent and the revenue 0.
const AdResponse AdResponse::Success{.status = AD_STATUS::SUCCESS};
const AdResponse AdResponse::SuccessReward{.status = AD_STATUS::SUCCESS_REWARD};
const AdResponse AdResponse::FailureRetryable{.status = AD_STATUS::FAILURE_RETRYABLE};
const AdResponse AdResponse::FailureDefinite{.status = AD_STATUS::FAILURE_DEFINITE};

ValueMap AdResponse::ToDictionary(bool withRevenue) const {
  ValueMap fields{{"status", status},
                  {"ad_unit_identifier", adUnitIdentifier},
                  {"ad_format", adFormat},
                  {"mediation_name", mediationName},
                  {"network_name", networkName},
                  {"network_placement", networkPlacement},
                  {"placement", placement},
                  {"creative_identifier", creativeIdentifier},
                  {"error_message", errorMessage},
                  {"error_code_name", errorCodeName},
                  {"error_code", errorCode}};
  // Without this flag the two money fields are left out altogether, not set to null.
  if (withRevenue) {
    fields.Set("usd_revenue", revenue);
    fields.Set("currency", currency);
  }
  // Comes last because the fixed fields must already be in the map for them to win over custom
  // fields of the same name.
  DictionaryExtensions::Add(fields, customFields);
  return fields;
}

std::string AdResponse::ToString() const {
  // An absent text prints as nothing, so it looks the same as an empty one. The mediation name,
  // currency, numeric error code and custom fields are not printed.
  return fmt::format(
      "Status: {} | AdUnitId: {} | AdFormat: {} | Network: {} | NetworkPlacement: {} | Placement: {} | "
      "CreativeIdentifier: {} | Revenue: {} | Error: {} ({})",
      EnumName(status), adUnitIdentifier.value_or(""), adFormat.value_or(""), networkName.value_or(""),
      networkPlacement.value_or(""), placement.value_or(""), creativeIdentifier.value_or(""), ShortestText(revenue),
      errorMessage.value_or(""), errorCodeName.value_or(""));
}

}  // namespace Tarnic::Ads
