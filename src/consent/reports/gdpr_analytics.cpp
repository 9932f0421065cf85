/*
 * Turns the opening and closing of the form into analytics events. Every event starts from the
 * same description of place and notice, to which the closing reports add the answers. The answers
 * come from the consent storage and, for vendors, also from the platform's last response, so the
 * provider must have stored them before the closing is reported.
 */
#include "consent/reports/gdpr_analytics.h"

#include "consent/providers/user_centrics_provider.h"

namespace Tarnic::GDPR {

using Analytics::DEFAULT_VALUE;

void GdprAnalytics::DisplayPopup(const std::string& location, const Notice& notice) const {
  _analytics->SendEvent(ANALYTICS_EVENT_DISPLAY_POPUP, DEFAULT_VALUE, Describe(location, notice));
}

void GdprAnalytics::ClosePopup(const std::string& location, const Notice& notice) const {
  if (_consentStorage->ConsentMode() == ConsentStorage::ConsentModeType::Boolean) {
    ReportPurposes(Describe(location, notice));
  } else {
    ReportVendors(Describe(location, notice));
  }
}

ValueMap GdprAnalytics::Describe(const std::string& location, const Notice& notice) {
  return {{ANALYTICS_ATTRIBUTE_LOCATION, location},
          {ANALYTICS_ATTRIBUTE_CMP_PROVIDER, notice.providerName},
          {ANALYTICS_ATTRIBUTE_NOTICE_ID, notice.id},
          {ANALYTICS_ATTRIBUTE_NOTICE_VERSION, notice.version}};
}

// Sends one event for all purposes. For the key in_app_monetisation it sets "consent
// in_app_monetisation" to the stored value, "consent in_app_monetisation sent to sdk" to what
// GetConsent says, and the user property "gdpr_in_app_monetisation" to the latter.
void GdprAnalytics::ReportPurposes(ValueMap parameters) const {
  for (const auto& [key, value] : _consentStorage->GetConsentMap()) {
    const bool isGiven = _consentStorage->GetConsent(key);
    parameters.Set("consent " + key, value);
    parameters.Set("consent " + key + " sent to sdk", isGiven);
    _analytics->SetUserProperty("gdpr_" + key, isGiven);
  }
  _analytics->SendEvent(ANALYTICS_EVENT_CLOSE_POPUP, DEFAULT_VALUE, parameters);
}

void GdprAnalytics::ReportVendors(ValueMap parameters) const {
  const auto& response = UserCentricsProvider::LastResponse();
  // Without an answer from the platform in this run, nothing is sent.
  if (!response) return;

  parameters.Set(ANALYTICS_ATTRIBUTE_CONSENT_GIVEN,
                 response->interaction == Sdk::ConsentPlatform::Interaction::AcceptAll);
  // Sent whatever the player chose; the attribute tells whether it was accept all. With three
  // services, four events go out in total.
  _analytics->SendEvent(ANALYTICS_EVENT_CLOSE_POPUP_ACCEPT_ALL, DEFAULT_VALUE, parameters);
  for (const auto& service : response->consents) {
    // Looked up by template id, the key under which UserCentricsProvider stored the answer. The
    // same map serves every pass, so all three vendor attributes are set anew each time.
    parameters.Set(ANALYTICS_ATTRIBUTE_CONSENT_GIVEN, _consentStorage->GetConsent(service.templateId));
    parameters.Set(ANALYTICS_ATTRIBUTE_VENDOR_NAME, service.dataProcessor);
    parameters.Set(ANALYTICS_ATTRIBUTE_VENDOR_ID, service.templateId);
    _analytics->SendEvent(ANALYTICS_EVENT_CLOSE_POPUP, DEFAULT_VALUE, parameters);
  }
}

}  // namespace Tarnic::GDPR
