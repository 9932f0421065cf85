/*
 * Fetches the "Date" header of a web reply and sets both clocks by it. UpdateRealTime starts the
 * wrapper, which runs one fetch, anchors the local clock and raises the signals. The fetch itself
 * anchors the UTC clock. Two values are kept both in memory and in the store: the server's lead
 * over the device, and the last UTC date. AsyncInit must fetch the settings and the store first,
 * since every later step uses them.
 */
#include "clocks/dates/online_date_service.h"

#include <cmath>
#include <stdexcept>

#include "analytics/analytics_service.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "engine/data/numbers.h"
#include "engine/net/web_request.h"
#include "framework/logging/tarn_log.h"
#include "framework/services/services_manager.h"
#include "framework/tasks/tasks_extensions.h"
#include "storage/data_cache_local.h"

namespace Tarnic::DateUtilities {
namespace {

using Analytics::AnalyticsService;
using DataCacheLocalNS::DataCacheLocal;
using DebugState = OnlineDateSettings::DebugStateEnum;

/// What the store holds for "not known".
constexpr std::int64_t kNoTicks = TimeSpan::Min().Ticks();

struct Notifications {
  Signal<> started;
  Signal<OnlineTimeResult> ended;
  Signal<> background;
};

// Turns the marker kNoTicks, which SetDiffTimeSpan writes, back into an empty optional.
std::optional<std::int64_t> StoredTicks(const DataCacheLocal& store, std::string_view key) {
  const auto ticks = ParseNumber<std::int64_t>(store.GetString(key, ""));
  return ticks == kNoTicks ? std::nullopt : ticks;
}

// FromFileTimeUtc is called only for numbers that pass this check; -1, for example, is refused.
bool IsFileTime(std::int64_t ticks) {
  return ticks >= 0 && ticks <= DateTime::Max().WithKind(DateTimeKind::Utc).ToFileTimeUtc();
}

/// A reply that waited for the game to come back from the background tells the time at which it left.
Task<HttpResponse> SendUntilFresh(OwnedBy /*owner*/, HttpRequest request) {
  constexpr double kStaleAfterSeconds = 60;
  while (true) {
    const double sentAt = Time::Real();
    HttpResponse response = co_await SendHttp(request);
    // A failed reply goes back at once, however old, because the caller does the retries. A
    // success that took 60 seconds or more is dropped and asked for again: after five minutes in
    // the background its date would set the clock five minutes slow.
    if (!response.Succeeded() || Time::Real() - sentAt < kStaleAfterSeconds) co_return response;
  }
}

}  // namespace

Signal<>& OnlineDateService::OnlineTimeUpdateStartedEvent() { return Slot<Notifications>().started; }
Signal<OnlineTimeResult>& OnlineDateService::OnlineTimeUpdateEndedEvent() { return Slot<Notifications>().ended; }
Signal<>& OnlineDateService::OnlineTimeBackgroundEvent() { return Slot<Notifications>().background; }

Task<ServiceInitializationResponse> OnlineDateService::AsyncInit() {
  _onlineDateSettings = OnlineDateSettings::Instance();
  _dataCacheLocal = GetService<DataCacheLocal>();
  const auto analytics = GetService<AnalyticsService>();
  LoadStoredValues();
  // In manual mode the stored values are loaded, but there is no fetch, no focus handler and no
  // analytics context. The clocks then wait for someone to call UpdateRealTime.
  if (_onlineDateSettings->ServiceUpdateState() == OnlineDateSettings::ServiceUpdateStateEnum::MANUAL) {
    co_return ServiceInitializationResponse::Success;
  }

  Runtime::Current().focusChanged.AddUnique(this, &OnlineDateService::ApplicationOnfocusChanged);
  co_await UpdateRealTime();
  analytics->AddEventContextSetter("OnlineDateService", this, [this](auto& item) { SetEventContext(item); });
  // A difference from an earlier run is enough for success. Failure means that none is known and
  // that the settings forbid adopting the device's clock.
  co_return _cachedTimeSpan ? ServiceInitializationResponse::Success : ServiceInitializationResponse::Failure;
}

void OnlineDateService::ResetService() { Runtime::Current().focusChanged.RemoveAll(this); }

ServiceTypeList OnlineDateService::GetDependencyClasses() const {
  return {typeid(AnalyticsService), typeid(DataCacheLocal)};
}

Task<> OnlineDateService::UpdateRealTime() {
  // Calls during a fetch get the running task, so a focus change in the middle of AsyncInit starts
  // no second request.
  if (_updateOnlineTimeTask.IsDone()) _updateOnlineTimeTask = UpdateOnlineTimeWrapper();
  return _updateOnlineTimeTask;
}

void OnlineDateService::SetEventContext(Analytics::AnalyticsObject& item) const {
  const DateTime date = GetUtcDateAtSecondsSinceStartup(item.RealTimeSinceStartup());
  item.SetParameter(ANALYTICS_ATTRIBUTE_ONLINE_DATE, date.Format(TimeServiceHelper::DATETIME_FORMAT));
  item.SetParameter(ANALYTICS_ATTRIBUTE_ONLINE_DATE_SOURCE, EnumName(OnlineDateSource));
}

void OnlineDateService::ApplicationOnfocusChanged(bool focused) {
  if (!focused) return OnlineTimeBackgroundEvent().Raise();
  TasksExtensions::HandleBackgroundException(UpdateRealTime());
}

Task<> OnlineDateService::UpdateOnlineTimeWrapper() {
  OnlineTimeUpdateStartedEvent().Raise();
  try {
    co_await UncachedUpdateOnlineTime();
  } catch (const std::exception& error) {
    // The error stops here, so that the end event is raised after a failed fetch too.
    TarnLog::Exception(error);
  }

  // A failed fetch leaves an earlier difference in place, and that counts as success here. With
  // +90 seconds known and the device at 10:00:00, the local clock is set to 10:01:30.
  // HasOnlineTime tells whether the server has answered in this run.
  if (const std::optional<TimeSpan> difference = _cachedTimeSpan) {
    AnchorLocal(DateTime::Now() + *difference);
    TriggerOnTimeUpdated();
    OnlineTimeUpdateEndedEvent().Raise({Result::SUCCESS, *difference});
  } else {
    // Listeners hear of the failure before the device's clock is adopted; OnTimeUpdated follows
    // once it has been.
    OnlineTimeUpdateEndedEvent().Raise({Result::FAILED, TimeSpan()});
    if (!_onlineDateSettings->ForceOnlineSyncOnFirstSession()) AdoptDeviceClock();
  }
}

Task<> OnlineDateService::UncachedUpdateOnlineTime() {
  co_await WaitForDebugProgress();
  // Clearing the difference, in the store as well, is what sends the wrapper into its failure
  // branch.
  if (_onlineDateSettings->DebugState() == DebugState::FAILURE) co_return SetDiffTimeSpan(std::nullopt);
  if (_onlineDateSettings->DebugState() == DebugState::SUCCESS) co_return SetDiffTimeSpan(TimeSpan());

  const std::optional<std::string> header = co_await GetDateFromResponseHeader();
  const std::optional<DateTime> serverDate = DateTime::Parse(header.value_or(""));
  // Without a readable date the old difference and UTC anchor stay as they are.
  if (!serverDate) co_return;

  AnchorUtc(*serverDate);
  // Positive when the device is slow: server 12:00:30 and device 12:00:00 give +30 seconds.
  SetDiffTimeSpan(*serverDate - DateTime::UtcNow());
  OnlineDateSource = ONLINE_DATE_SOURCE::SYNCED;
}

Task<> OnlineDateService::WaitForDebugProgress() {
  const double deadline = Time::Real() + _onlineDateSettings->UpdateClockTimeout();
  // If the state is still WAITING_FOR_CLOCK at the deadline, the caller goes on to the real
  // request.
  while (_onlineDateSettings->DebugState() == DebugState::WAITING_FOR_CLOCK && Time::Real() < deadline) {
    co_await RealSeconds(0.01);
  }
}

Task<std::optional<std::string>> OnlineDateService::GetDateFromResponseHeader() {
  HttpRequest request = HttpRequest::Get(_onlineDateSettings->OnlineCheckUrl());
  request.timeoutSeconds = std::trunc(_onlineDateSettings->UpdateClockTimeout());

  HttpResponse response = co_await SendUntilFresh(this, request);
  // The first request is not a retry: a count of 3 allows four requests with three waits between
  // them.
  for (int retry = 0; !response.Succeeded(); ++retry) {
    if (retry >= _onlineDateSettings->OnlineCheckRetryCount()) co_return std::nullopt;
    co_await RealSeconds(_onlineDateSettings->DelayBetweenRetries() / 1000.0);
    response = co_await SendUntilFresh(this, request);
  }
  // UpdateOnlineTimeWrapper catches and logs this, whereas a missing reply ends quietly with
  // nullopt.
  if (!response.Header("Date")) throw std::runtime_error("The reply of " + request.url + " has no \"Date\" header.");
  co_return response.Header("Date");
}

void OnlineDateService::AdoptDeviceClock() {
  // The zero is stored too, so from now on a difference is known and later failed fetches no
  // longer come here.
  SetDiffTimeSpan(TimeSpan());
  AnchorLocal(DateTime::Now());
  AnchorUtc(DateTime::UtcNow());
  OnlineDateSource = ONLINE_DATE_SOURCE::LOCAL_FALLBACK;
  TriggerOnTimeUpdated();
}

/// What is in memory stays: after a reset it is at least as new as the store's.
void OnlineDateService::LoadStoredValues() {
  const auto difference = StoredTicks(*_dataCacheLocal, TIME_SPAN_CACHE_KEY);
  if (!_cachedTimeSpan && difference) _cachedTimeSpan = TimeSpan::FromTicks(*difference);

  const auto fileTime = StoredTicks(*_dataCacheLocal, LAST_DATE_UTC_CACHE_KEY);
  if (!_cachedLastDateUtc && fileTime && IsFileTime(*fileTime)) {
    _cachedLastDateUtc = DateTime::FromFileTimeUtc(*fileTime);
  }
}

void OnlineDateService::SetDiffTimeSpan(std::optional<TimeSpan> difference) {
  _cachedTimeSpan = difference;
  // Memory and store change together, so that the next run loads what this one last used.
  _dataCacheLocal->SetLong(TIME_SPAN_CACHE_KEY, difference ? difference->Ticks() : kNoTicks);
}

void OnlineDateService::SetLastDateUtc(DateTime date) {
  _cachedLastDateUtc = date;
  _dataCacheLocal->SetLong(LAST_DATE_UTC_CACHE_KEY, date.ToFileTimeUtc());
}

// Used while there is no UTC anchor. With no known difference either, this is the device's own UTC
// time.
DateTime OnlineDateService::FallbackUtcNow() const { return DateTime::UtcNow() + _cachedTimeSpan.value_or(TimeSpan()); }

}  // namespace Tarnic::DateUtilities
