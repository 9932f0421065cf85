#pragma once

#include "backend/networking/tarn_api_client.h"
#include "consent/notice.h"

namespace Tarnic::GDPR {

/// The payload of the back end's reply, which is empty.
struct GdprConsent {
  void ListFields(FieldList& /*fields*/) {}
};

/// Posts the record of an answer to the consent back end.
class GdprConsentClient final : public Networking::TarnApiClient {
 public:
  using TarnApiClient::TarnApiClient;

  [[nodiscard]] std::string BaseUrl() const override;

  /// One attempt: true, or an error that quotes the reply. False when the settings name no back end.
  Task<bool> SendData(std::string consentJson, Notice notice, bool isLat, std::string language,
                      std::optional<std::string> tcfString);
};

}  // namespace Tarnic::GDPR
