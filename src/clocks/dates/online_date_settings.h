#pragma once

#include <string>

#include "engine/data/enum_names.h"
#include "framework/settings/settings_asset.h"

namespace Tarnic::DateUtilities {

/// Where and how the online clock asks for the date.
class OnlineDateSettings final : public SettingsAsset {
 public:
  SETTINGS_ASSET(OnlineDateSettings, "TarnicServices/Core", "OnlineDate")

  /// Simulates the fetch, for debugging.
  enum class DebugStateEnum { NONE, WAITING_FOR_CLOCK, FAILURE, SUCCESS };
  /// `MANUAL` turns every automatic synchronisation off.
  enum class ServiceUpdateStateEnum { AUTOMATIC, MANUAL };

  /// Fetched for the "Date" header of its reply.
  [[nodiscard]] const std::string& OnlineCheckUrl() const { return _onlineCheckUrl; }
  [[nodiscard]] DebugStateEnum DebugState() const { return _debugState; }
  [[nodiscard]] ServiceUpdateStateEnum ServiceUpdateState() const { return _serviceUpdateState; }
  /// Attempts after the first.
  [[nodiscard]] int OnlineCheckRetryCount() const { return _onlineCheckRetryCount; }
  /// In milliseconds.
  [[nodiscard]] int DelayBetweenRetries() const { return _delayBetweenRetries; }
  /// In seconds, of which a request uses the whole ones.
  [[nodiscard]] float UpdateClockTimeout() const { return _updateClockTimeout; }
  /// Whether a device that has never reached the server fails instead of trusting its own clock.
  [[nodiscard]] bool ForceOnlineSyncOnFirstSession() const { return _forceOnlineSyncOnFirstSession; }

  void ListFields(FieldList& fields);

 private:
  std::string _onlineCheckUrl = "https://www.google.com/generate_204";
  DebugStateEnum _debugState = DebugStateEnum::NONE;
  ServiceUpdateStateEnum _serviceUpdateState = ServiceUpdateStateEnum::AUTOMATIC;
  int _onlineCheckRetryCount = 3;
  int _delayBetweenRetries = 200;
  float _updateClockTimeout = 2;
  bool _forceOnlineSyncOnFirstSession = false;
};
ENUM_NAMES(OnlineDateSettings::DebugStateEnum, NONE, WAITING_FOR_CLOCK, FAILURE, SUCCESS)
ENUM_NAMES(OnlineDateSettings::ServiceUpdateStateEnum, AUTOMATIC, MANUAL)

inline void OnlineDateSettings::ListFields(FieldList& fields) {
  fields.Add("onlineCheckUrl", _onlineCheckUrl)
      .Add("_debugState", _debugState)
      .Add("_serviceUpdateState", _serviceUpdateState)
      .Add("_onlineCheckRetryCount", _onlineCheckRetryCount)
      .Add("_delayBetweenRetries", _delayBetweenRetries)
      .Add("_updateClockTimeout", _updateClockTimeout)
      .Add("_forceOnlineSyncOnFirstSession", _forceOnlineSyncOnFirstSession);
}

}  // namespace Tarnic::DateUtilities
