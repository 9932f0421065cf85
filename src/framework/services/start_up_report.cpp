/*
 * Sorts the services by how their initialisation went and reports them, as analytics events after
 * a run or as text on request. Both read the current wrappers through `Where` and a condition such
 * as `HasFailed`, so a report shows the state at the time of the call. The one thing stored here
 * is the analytics destination, which may be absent or unavailable; the senders then log an error
 * instead.
 */
#include "framework/services/start_up_report.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/logging/tarn_log.h"

namespace Tarnic::ServicesManagerNS::StartUpReport {
namespace {

/// Its start includes the wait for the player's answer, which says nothing about our speed.
constexpr std::string_view kConsentManager = "Tarnic.GDPR.GDPRManager";
constexpr float kSlowSeconds = 0.5f;

using Wrappers = std::vector<const ServiceWrapper*>;

struct Destination {
  std::unique_ptr<IStartUpAnalytics> analytics;
};

// `net` is `total` less the consent manager's time, but never below 0: a run of 8 seconds with 5
// spent there gives 3.
struct RunDurations {
  float total;
  float net;
};

IStartUpAnalytics* AvailableAnalytics() {
  IStartUpAnalytics* analytics = Slot<Destination>().analytics.get();
  return analytics && analytics->IsAvailable() ? analytics : nullptr;
}

bool HasFailed(const ServiceWrapper& wrapper) { return wrapper.Status() == ServiceStatus::FAILURE; }
// Covers a service that is still running as well as one that was not started, for instance because
// a dependency failed.
bool IsPending(const ServiceWrapper& wrapper) {
  return !HasFailed(wrapper) && wrapper.Status() != ServiceStatus::SUCCESS;
}
// A reset keeps the old duration, so pending services are left out rather than judged by an
// earlier run. Exactly 0.5 seconds is not slow.
bool WasSlow(const ServiceWrapper& wrapper) { return !IsPending(wrapper) && wrapper.InitDuration() > kSlowSeconds; }
std::string DetailsOf(const ServiceWrapper& wrapper) { return wrapper.InitResponse().Details().value_or(""); }

// Wider than `WasSlow`: a quick success with details counts too, and pending services are not
// excluded. Failures have their own event.
bool DeservesWarning(const ServiceWrapper& wrapper) {
  return !HasFailed(wrapper) && (wrapper.InitDuration() > kSlowSeconds || !DetailsOf(wrapper).empty());
}

// The pointers are borrowed from the registry and must not be kept beyond its next rebuild.
Wrappers Where(bool (*condition)(const ServiceWrapper&)) {
  Wrappers wrappers;
  for (const auto& wrapper : ServicesManager::Instance().Services()) {
    if (condition(*wrapper)) wrappers.push_back(wrapper.get());
  }
  return wrappers;
}

void SendForEach(IStartUpAnalytics& analytics, std::string_view eventName, const Wrappers& wrappers, RunDurations run) {
  int index = 0;
  for (const ServiceWrapper* wrapper : wrappers) {
    analytics.SendEvent(eventName, {{"item_id", wrapper->TypeName()},
                                    {"duration", run.total},
                                    {"duration_net", run.net},
                                    {"service_duration", wrapper->InitDuration()},
                                    {"details", wrapper->InitResponse().Details()},
                                    {"index", index++}});
  }
}

// An empty list gives no title either, which lets `Describe` return an empty text. With a null
// `remark` the lines hold only the names.
std::string Section(std::string_view title, const Wrappers& wrappers, std::string (*remark)(const ServiceWrapper&)) {
  if (wrappers.empty()) return {};
  std::string text = fmt::format("\n{} services : \n", title);
  for (const ServiceWrapper* wrapper : wrappers) {
    text += wrapper->TypeName() + (remark ? " : " + remark(*wrapper) : "") + "\n";
  }
  return text;
}

}  // namespace

void SetAnalytics(std::unique_ptr<IStartUpAnalytics> analytics) {
  Slot<Destination>().analytics = std::move(analytics);
}

void SendAnalytics(ServicesLocatorStatus outcome, float durationSeconds) {
  const bool succeeded = outcome == ServicesLocatorStatus::INITIALIZED;
  IStartUpAnalytics* analytics = AvailableAnalytics();
  if (!analytics) {
    return TarnLog::Error(
        succeeded ? "Initialization succeeded but we cannot access the Analytics Center... That's weird."
                  : "Initialization failed before the analytics center could initialize. No analytics will be sent.");
  }

  const ServiceWrapper* consent = ServicesManager::Instance().FindWrapper(kConsentManager);
  // On a retry the consent manager's time may belong to an earlier run.
  const RunDurations run{durationSeconds, std::max(0.0f, durationSeconds - (consent ? consent->InitDuration() : 0))};
  analytics->SendEvent(
      "services_initialization_complete",
      {{"duration", run.total}, {"duration_net", run.net}, {"status", succeeded ? "success" : "failure"}});

  Wrappers warned = Where(DeservesWarning);
  // Slowest first, so the event with `index` 0 names the slowest service.
  std::ranges::sort(warned, std::greater(), &ServiceWrapper::InitDuration);
  SendForEach(*analytics, "service_initialization_warning", warned, run);

  const Wrappers failed = Where(HasFailed);
  for (const ServiceWrapper* wrapper : failed) {
    TarnLog::Error(fmt::format("Service {} failed to initialize with these details : {}.", wrapper->TypeName(),
                               DetailsOf(*wrapper)));
  }
  SendForEach(*analytics, "service_initialization_failure", failed, run);
}

void SendReset() {
  if (IStartUpAnalytics* analytics = AvailableAnalytics()) return analytics->SendEvent("services manager reset", {});
  TarnLog::Error("We cannot access the Analytics Service during services reset...");
}

// A service that failed after more than half a second appears under both "Failed" and "Slow",
// since `WasSlow` leaves out only pending ones.
std::string Describe() {
  const auto seconds = [](const ServiceWrapper& wrapper) { return GeneralText(wrapper.InitDuration()); };
  return Section("Failed", Where(HasFailed), DetailsOf) + Section("Slow", Where(WasSlow), seconds) +
         Section("Pending", Where(IsPending), nullptr);
}

}  // namespace Tarnic::ServicesManagerNS::StartUpReport
