/*
 * Forwards user events, conversion events and ad revenue to Firebase, and keeps its collection
 * switch in step with consent. InitializeFirebase runs in the background: it waits for the
 * dependency check to end, then subscribes and applies the current consent. Each analytics handler
 * builds a Firebase event at once and gives it to LogWhenReady, which logs it only if the check
 * succeeded. ResetService cancels the tasks and removes the subscriptions.
 */
#include "reporting/firebase/firebase_provider.h"

#include "engine/data/text.h"
#include "framework/services/services_manager.h"
#include "framework/tasks/tasks_extensions.h"
#include "reporting/firebase/firebase_initializer_service.h"
#include "reporting/vendor_consent.h"

namespace Tarnic::Analytics {
namespace {

Sdk::FirebaseEvent EventOf(std::string_view name, const AnalyticsObject& item) {
  Sdk::FirebaseEvent event{FirebaseProvider::CleanEventName(name)};
  for (const AnalyticsAttribute& parameter : item.Parameters()) {
    // A parameter without a value is sent as empty text, so its key still arrives. Keys go out as
    // they are; only the event name is cleaned.
    event.parameters.push_back({parameter.Key(), parameter.Value().value_or("")});
  }
  return event;
}

}  // namespace

std::string FirebaseProvider::CleanEventName(std::string_view name) {
  std::u32string characters = Text::ToCodePoints(name);
  for (char32_t& character : characters) {
    // Working on code points makes a letter of several bytes one character, which is kept whole.
    // "level-up 2" becomes "level_up_2".
    if (!Text::IsLetterOrDigit(character)) character = U'_';
  }
  // The prefix keeps a name from starting with a digit: "3rd level" becomes "event_3rd_level". An
  // empty name stays empty.
  const bool startsWithDigit = !name.empty() && name.front() >= '0' && name.front() <= '9';
  return (startsWithDigit ? "event_" : "") + Text::FromCodePoints(characters);
}

Task<ServiceInitializationResponse> FirebaseProvider::AsyncInit() {
  TasksExtensions::HandleBackgroundException(InitializeFirebase());
  co_return ServiceInitializationResponse::Success;
}

void FirebaseProvider::ResetService() {
  // Cancelling comes first, so that an initialization still waiting for the check can't subscribe
  // after the removals below.
  CancelTasks();
  // Both references are empty if the service is reset before InitializeFirebase has filled them.
  if (_analytics) {
    _analytics->OnEvent.RemoveAll(this);
    _analytics->OnAdRevenue.RemoveAll(this);
    _analytics->OnConversionEvent.RemoveAll(this);
  }
  if (_consentStorage) _consentStorage->OnUserConsentChanged.RemoveAll(this);
}

ServiceTypeList FirebaseProvider::GetDependencyClasses() const {
  return {typeid(AnalyticsService), typeid(FirebaseInitializerService), typeid(GDPR::ConsentStorage)};
}

Task<> FirebaseProvider::InitializeFirebase() {
  _analytics = GetService<AnalyticsService>();
  _consentStorage = GetService<GDPR::ConsentStorage>();
  const auto initializer = GetService<FirebaseInitializerService>();
  if (!initializer) co_return;
  // This waits only for the check to end; LogWhenReady looks at the result for each event.
  co_await *initializer->StatusTask();

  _analytics->OnEvent.Add(this, &FirebaseProvider::OnEvent);
  _analytics->OnAdRevenue.Add(this, &FirebaseProvider::OnAdRevenue);
  _analytics->OnConversionEvent.Add(this, &FirebaseProvider::OnConversionEvent);
  _consentStorage->OnUserConsentChanged.Add(this, &FirebaseProvider::OnUserConsentChanged);
  // The signal reports changes only, so the consent already stored has to be applied by hand once.
  OnUserConsentChanged();
}

void FirebaseProvider::OnEvent(const UserEvent& item) {
  // EventOf copies what it needs before the task starts, so the task holds no reference to the
  // item while it waits.
  TasksExtensions::HandleBackgroundException(LogWhenReady(EventOf(item.Key(), item)));
}

void FirebaseProvider::OnConversionEvent(const ConversionEvent& item) {
  TasksExtensions::HandleBackgroundException(LogWhenReady(EventOf(item.EventName(), item)));
}

// The fixed name is already in the form that CleanEventName produces. Revenue goes out in the
// item's own currency, without conversion.
void FirebaseProvider::OnAdRevenue(const AdRevenueEvent& item) {
  TasksExtensions::HandleBackgroundException(LogWhenReady({"custom_ad_impression",
                                                           {{"ad_platform", item.MediationName()},
                                                            {"ad_source", item.NetworkName()},
                                                            {"ad_unit_name", item.AdUnitIdentifier()},
                                                            {"ad_format", item.Placement()},
                                                            {"currency", item.Currency()},
                                                            {"value", item.Revenue()}}}));
}

void FirebaseProvider::OnUserConsentChanged() {
  Sdk::GetFirebase().SetAnalyticsCollectionEnabled(
      VendorConsent::AllowsAnalytics(*_consentStorage, VendorConsent::kFirebaseAnalytics));
}

// The event is taken by value because the coroutine can outlive the handler that called it; a
// reference to the handler's temporary would dangle after the wait.
Task<> FirebaseProvider::LogWhenReady(Sdk::FirebaseEvent event) {
  if (co_await FirebaseInitializerService::WaitToBeReady()) Sdk::GetFirebase().LogEvent(std::move(event));
}

}  // namespace Tarnic::Analytics
