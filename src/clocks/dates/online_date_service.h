#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analytics/records/analytics_object.h"
#include "clocks/dates/date_service.h"
#include "clocks/dates/online_date_settings.h"
#include "framework/services/service.h"

namespace Tarnic::DataCacheLocalNS {
class DataCacheLocal;
}

namespace Tarnic::DateUtilities {

enum class ONLINE_DATE_SOURCE {
  SYNCED,          ///< the server has answered in this run
  EMULATED,        ///< the clocks run on what an earlier run stored
  LOCAL_FALLBACK,  ///< nothing was known, and the device's clock was adopted
};
ENUM_NAMES(ONLINE_DATE_SOURCE, SYNCED, EMULATED, LOCAL_FALLBACK)

enum class Result { SUCCESS, FAILED };

/// How a synchronisation ended.
struct OnlineTimeResult {
  Result resultCode = Result::FAILED;
  /// How far the server's clock is ahead of the device's; zero on failure.
  TimeSpan timespan;

  bool operator==(const OnlineTimeResult&) const = default;
};

/// The clock that the back-end packages trust: it follows the "Date" header of a web server, asked at the start and at
/// each return to the foreground. Without a network its UTC clock resumes from the last date that it reached.
class OnlineDateService final : public ADateService,
                                public IService,
                                public IServiceWithDependencies,
                                public IServiceTimeoutOverride {
 public:
  static constexpr std::string_view TIME_SPAN_CACHE_KEY = "OnlineDateService.DiffTimeSpan";
  /// "Data", not "Date": saves hold it so.
  static constexpr std::string_view LAST_DATE_UTC_CACHE_KEY = "OnlineDataService.LastDateUtc";
  static constexpr std::string_view ANALYTICS_ATTRIBUTE_ONLINE_DATE = "online_date";
  static constexpr std::string_view ANALYTICS_ATTRIBUTE_ONLINE_DATE_SOURCE = "online_date_source";

  [[nodiscard]] static Signal<>& OnlineTimeUpdateStartedEvent();
  [[nodiscard]] static Signal<OnlineTimeResult>& OnlineTimeUpdateEndedEvent();
  /// The application has lost the focus.
  [[nodiscard]] static Signal<>& OnlineTimeBackgroundEvent();

  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override;
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;
  [[nodiscard]] int InitTimeoutDelay() const override { return -1; }

  /// Synchronises, or joins the synchronisation that is running.
  Task<> UpdateRealTime() override;
  void SetEventContext(Analytics::AnalyticsObject& item) const;

  [[nodiscard]] bool HasOnlineTime() const { return OnlineDateSource == ONLINE_DATE_SOURCE::SYNCED; }
  ONLINE_DATE_SOURCE OnlineDateSource = ONLINE_DATE_SOURCE::EMULATED;

 private:
  void ApplicationOnfocusChanged(bool focused);
  Task<> UpdateOnlineTimeWrapper();
  Task<> UncachedUpdateOnlineTime();
  Task<> WaitForDebugProgress();
  /// Nothing when no attempt got a reply.
  Task<std::optional<std::string>> GetDateFromResponseHeader();
  void AdoptDeviceClock();

  void LoadStoredValues();
  void SetDiffTimeSpan(std::optional<TimeSpan> difference);
  [[nodiscard]] std::optional<DateTime> LastDateUtc() const override { return _cachedLastDateUtc; }
  void SetLastDateUtc(DateTime date) override;
  [[nodiscard]] DateTime FallbackUtcNow() const override;

  Ref<OnlineDateSettings> _onlineDateSettings;
  Ref<DataCacheLocalNS::DataCacheLocal> _dataCacheLocal;
  /// The server's date less the device's.
  std::optional<TimeSpan> _cachedTimeSpan;
  std::optional<DateTime> _cachedLastDateUtc;
  Task<> _updateOnlineTimeTask = CompletedTask();
};

}  // namespace Tarnic::DateUtilities
