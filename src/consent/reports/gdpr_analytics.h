/*
 * Reports the showing and the closing of the consent form to analytics. The caller supplies the
 * place and the notice, while the answers are read from the shared storage at the moment of the
 * call. This class keeps no state of its own between the two reports.
 */
#pragma once

#include "analytics/analytics_service.h"
#include "consent/consent_storage.h"
#include "consent/notice.h"

namespace Tarnic::GDPR {

/// Tells analytics that the consent form was shown, and what was answered.
class GdprAnalytics {
 public:
  // These strings are sent as they stand, and their spelling is mixed: some event names have
  // spaces, others underscores. Changing one starts a new name in the analytics data.
  static constexpr const char* ANALYTICS_LOCATION_FIRST_OPEN = "first_open";
  static constexpr const char* ANALYTICS_EVENT_DISPLAY_POPUP = "display gdpr popup";
  static constexpr const char* ANALYTICS_EVENT_CLOSE_POPUP = "close gdpr popup";
  static constexpr const char* ANALYTICS_EVENT_CLOSE_POPUP_ACCEPT_ALL = "close_gdpr_popup_accept_all";
  static constexpr const char* ANALYTICS_EVENT_USER_CONSENT = "gdpr user consent";
  static constexpr const char* ANALYTICS_ATTRIBUTE_LOCATION = "location";
  static constexpr const char* ANALYTICS_ATTRIBUTE_NOTICE_ID = "notice_id";
  static constexpr const char* ANALYTICS_ATTRIBUTE_NOTICE_VERSION = "notice_version";
  // Means accept all in the accept-all event, and consent for one vendor in the closing event.
  static constexpr const char* ANALYTICS_ATTRIBUTE_CONSENT_GIVEN = "consent_given";
  static constexpr const char* ANALYTICS_ATTRIBUTE_CMP_PROVIDER = "cmp_provider";
  static constexpr const char* ANALYTICS_ATTRIBUTE_VENDOR_NAME = "vendor_name";
  static constexpr const char* ANALYTICS_ATTRIBUTE_VENDOR_ID = "vendor_id";

  GdprAnalytics(Ref<Analytics::AnalyticsService> analytics, Ref<ConsentStorage> consentStorage)
      : _analytics(std::move(analytics)), _consentStorage(std::move(consentStorage)) {}

  void DisplayPopup(const std::string& location, const Notice& notice) const;
  // Call this once the answer is stored, since the storage's consent mode also picks the kind of
  // report.
  void ClosePopup(const std::string& location, const Notice& notice) const;

 private:
  [[nodiscard]] static ValueMap Describe(const std::string& location, const Notice& notice);
  // Both reports take the map by value, as they add their own attributes to it.
  void ReportPurposes(ValueMap parameters) const;
  void ReportVendors(ValueMap parameters) const;

  Ref<Analytics::AnalyticsService> _analytics;
  Ref<ConsentStorage> _consentStorage;
};

}  // namespace Tarnic::GDPR
