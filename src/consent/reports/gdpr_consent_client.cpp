/*
 * Posts a consent record to the back end as one form-like set of fields and turns the reply into a
 * result or an exception. Staff are sent to the development address, other players to the live
 * one.
 */
#include "consent/reports/gdpr_consent_client.h"

#include <stdexcept>

#include "consent/consent_addresses.h"
#include "engine/data/date_time.h"
#include "framework/staff/tarnicer_checker.h"

namespace Tarnic::GDPR {

using namespace Networking;

std::string GdprConsentClient::BaseUrl() const {
  const Ref<ConsentAddresses> addresses = ConsentAddresses::Instance();
  return Url::Trim(TarnicerChecker::IsTarnicer() ? addresses->devBaseUrl : addresses->baseUrl);
}

// The arguments are taken by value because the coroutine may outlive the caller's own strings.
Task<bool> GdprConsentClient::SendData(std::string consentJson, Notice notice, bool isLat, std::string language,
                                       std::optional<std::string> tcfString) {
  // No address means there is nowhere to send to, which is reported as false and not as an error.
  if (BaseUrl().empty()) co_return false;

  PooledFields body = GetRequestBody();
  body->Set("user_consent", std::move(consentJson));
  body->Set("gdpr_provider", notice.providerName);
  body->Set("notice_version", notice.version);
  body->Set("notice_id", notice.id);
  body->Set("lat_user", isLat ? "true" : "false");
  body->Set("answer_date", DateTime::Now().ToIso8601());
  body->Set("language", std::move(language));
  // Without a TCF string the field is left out altogether, not sent empty.
  if (tcfString) body->Set("tcf_string", *tcfString);

  const auto response = co_await SendRequest<GdprConsent>(AuthType::PLAYER, "consent/set", std::move(body));
  if (response.Status() != ResponseStatus::SUCCESS) {
    throw std::runtime_error("Failed to get data, response: " + response.ToString());
  }
  co_return true;
}

}  // namespace Tarnic::GDPR
