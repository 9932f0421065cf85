#pragma once

#include <string>

#include "engine/data/date_time.h"
#include "engine/data/json_fields.h"
#include "engine/net/http_message.h"
#include "framework/components/scene_singleton.h"
#include "framework/settings/settings_asset.h"

namespace Vantoly {

struct OnlineClockSettings final : Tarnic::SettingsAsset {
  SETTINGS_ASSET(OnlineClockSettings, "Vantoly", "OnlineClock")

  /// A web server whose answers carry a "Date" header. Empty keeps the clock on the device's time.
  std::string serverAddress;
  double timeoutSeconds = 2;

  JSON_FIELDS(serverAddress, timeoutSeconds)
  void Validate() const { RequireField(timeoutSeconds > 0, "timeoutSeconds", "must be positive"); }
};

enum class OnlineClockStatus { Fetching = 0, Connected = 1, Offline = 2 };

/// The time that offline earnings and timed rewards go by: a web server's, or else the device's. It advances with game
/// time and is stored whenever the player leaves.
class OnlineClock final : public SceneSingleton<OnlineClock> {
 public:
  static constexpr const char* lastTimestampSavedKey = "Tarnic-OnlineClock-LastSavedTimestamp";

  /// Synchronises, and answers whether the network's time was obtained. It always completes; calls that overlap all get
  /// the outcome of the latest.
  Task<bool> Init();
  /// Sets the clock from the server's "Date" header. Fails when the server cannot be reached.
  Task<bool> FetchClock3();
  /// Fails when the request does or the body is empty.
  static Task<HttpFields> DownloadHeaders(OwnedBy owner, std::string url, double timeoutSeconds);

  /// From the start of a synchronisation until it fails or `ReleaseSavedTime` is called, a time that is stored stays:
  /// it marks an absence that has not been paid for yet.
  void SaveCurrentTime();
  void ReleaseSavedTime() { _keepsSavedTime = false; }
  /// -1 when none is stored.
  [[nodiscard]] static double GetLastSavedTimestamp();
  /// 0 when none is stored.
  [[nodiscard]] double GetTimeSinceLastSavedTimestamp() const;

  /// The device's time, in whole seconds.
  [[nodiscard]] static double GetCurrentTimeStamp() { return ConvertToUnixTimestamp(DateTime::UtcNow()); }
  [[nodiscard]] static double ConvertToUnixTimestamp(DateTime date);
  [[nodiscard]] static DateTime ConvertFromUnixTimestamp(double seconds) { return DateTime::FromUnixSeconds(seconds); }

  /// In Unix seconds.
  double timeStamp = GetCurrentTimeStamp();
  OnlineClockStatus status = OnlineClockStatus::Fetching;

 private:
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override;

  Task<> Synchronise();

  TaskCompletionSource<bool> _synchronised;
  bool _keepsSavedTime = false;
};

}  // namespace Vantoly
