/*
 * Keeps a running Unix time that starts from the device's clock and is replaced by a web server's
 * when that answers. Init starts Synchronise, which awaits FetchClock3 and settles the status
 * before it completes the shared result. Frame updates then advance the time, and losing focus,
 * pausing or quitting stores it. A flag set by Init protects the previously stored time until it
 * is released.
 */
#include "game/economy/online_clock.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/time.h"
#include "engine/data/numbers.h"
#include "engine/net/web_request.h"
#include "game/analytics/analytics_manager.h"
#include "game/saves/local_store.h"
#include "storage/data_cache_local.h"

namespace Vantoly {
namespace {

constexpr int kSourceNumber = 1;
/// September 2001: anything earlier is not the present.
constexpr double kEarliestPlausibleTime = 1e9;

}  // namespace

Task<bool> OnlineClock::Init() {
  // An earlier request may have been answered before a long stay in the background, so only the latest counts.
  CancelTasks();
  // A completed result cannot be set again, so it is replaced. One still pending is kept, and so
  // callers from before the restart get the new run's outcome too.
  if (_synchronised.IsDone()) _synchronised = {};
  status = OnlineClockStatus::Fetching;
  // The device's time serves until the server answers.
  timeStamp = GetCurrentTimeStamp();
  _keepsSavedTime = true;
  Synchronise().Forget();
  return _synchronised.GetTask();
}

Task<> OnlineClock::Synchronise() {
  bool isConnected = false;
  try {
    isConnected = co_await FetchClock3();
  } catch (const TaskCancelled&) {
    // A cancelled run must leave status and _synchronised alone, as they may already belong to the
    // run that replaced it.
    throw;
  } catch (const std::exception& error) {
    Log::Warning(fmt::format("The online clock falls back to the device's time: {}", error.what()));
  }

  if (isConnected) {
    status = OnlineClockStatus::Connected;
    AnalyticsManager::ClockChosen(kSourceNumber);
  } else {
    status = OnlineClockStatus::Offline;
    timeStamp = GetCurrentTimeStamp();
    // After a failure the stored time is no longer protected, so the next save may overwrite it.
    ReleaseSavedTime();
    AnalyticsManager::ClockFail(kSourceNumber);
  }
  // Comes last, so that whoever awaits Init finds status and timeStamp already settled.
  _synchronised.SetResult(isConnected);
}

Task<bool> OnlineClock::FetchClock3() {
  const Ref<OnlineClockSettings> settings = OnlineClockSettings::Instance();
  const HttpFields headers = co_await DownloadHeaders(this, settings->serverAddress, settings->timeoutSeconds);

  const std::string text = FindHeader(headers, "date").value_or("");
  if (text.empty()) {
    Log::Error(
        fmt::format("{} sent no date. Its headers: {}", settings->serverAddress, fmt::join(headers.Keys(), ", ")));
    co_return false;
  }
  const std::optional<DateTime> date = DateTime::Parse(text);
  // Unlike a missing header, an unreadable date throws; Synchronise turns both into the offline
  // state.
  if (!date) throw std::runtime_error(fmt::format("'{}' is not a date.", text));

  timeStamp = ConvertToUnixTimestamp(*date);
  Log::Info(fmt::format("Got the time from {}: {}", settings->serverAddress, ShortestText(timeStamp)));
  co_return true;
}

Task<HttpFields> OnlineClock::DownloadHeaders(OwnedBy /*owner*/, std::string url, double timeoutSeconds) {
  HttpRequest request = HttpRequest::Get(std::move(url));
  request.timeoutSeconds = timeoutSeconds;
  HttpResponse response = co_await SendHttp(std::move(request));
  if (!response.Succeeded()) throw std::runtime_error(response.error);
  if (response.body.empty()) throw std::runtime_error("The answer is empty.");
  co_return std::move(response.headers);
}

void OnlineClock::SaveCurrentTime() {
  // Without a stored time the getter gives -1, so the first save goes through even while the flag
  // is set.
  if (_keepsSavedTime && GetLastSavedTimestamp() >= 0) return;
  // Also replaces the running time, so the clock itself continues from the device's time after
  // such a save.
  if (status != OnlineClockStatus::Connected || timeStamp < kEarliestPlausibleTime) timeStamp = GetCurrentTimeStamp();
  if (std::abs(timeStamp) < 0.1) return;
  LocalStore().SetString(lastTimestampSavedKey, ShortestText(timeStamp));
}

double OnlineClock::GetLastSavedTimestamp() {
  // Missing, unreadable and infinite values all end as -1, and anything below -1 is raised to it.
  const std::optional<double> stored = ParseNumber<double>(LocalStore().GetString(lastTimestampSavedKey, "-1"));
  return stored && std::isfinite(*stored) ? std::max(-1.0, *stored) : -1;
}

double OnlineClock::GetTimeSinceLastSavedTimestamp() const {
  const double saved = GetLastSavedTimestamp();
  return saved < 0 ? 0 : timeStamp - saved;
}

double OnlineClock::ConvertToUnixTimestamp(DateTime date) {
  return static_cast<double>(date.WithKind(DateTimeKind::Utc).ToUnixSeconds());
}

void OnlineClock::Update() { timeStamp += Time::Delta(); }

void OnlineClock::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) SaveCurrentTime();
}

void OnlineClock::OnApplicationPause(bool isPaused) {
  if (isPaused) SaveCurrentTime();
}

void OnlineClock::OnApplicationQuit() { SaveCurrentTime(); }

}  // namespace Vantoly
