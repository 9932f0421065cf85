#pragma once

#include <optional>
#include <string>

#include "engine/data/enum_names.h"
#include "engine/data/ordered_map.h"
#include "engine/scene/component.h"
#include "sdk/analytics/recent_calls.h"

namespace Sdk {

enum class AdjustEnvironment { Sandbox, Production };
enum class AdjustLogLevel { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };
ENUM_NAMES(AdjustLogLevel, Verbose, Debug, Info, Warn, Error, Assert, Suppress)

/// What the SDK is started with.
struct AdjustConfig {
  std::string appToken;
  AdjustEnvironment environment = AdjustEnvironment::Sandbox;
  bool allowSuppressLogLevel = false;
  AdjustLogLevel logLevel = AdjustLogLevel::Info;
  bool sendInBackground = false;
  bool eventBuffering = false;
  bool launchDeferredDeepLink = false;
  bool handlesSkAdNetwork = true;
  double delayStartSeconds = 0;
};

/// What one ad earned, as the SDK is told it.
struct AdjustAdRevenue {
  std::string source;
  double revenue = 0;
  std::string currency;
  std::string network;
  std::string unit;
  std::string placement;

  bool operator==(const AdjustAdRevenue&) const = default;
};

/// The SDK's place in the scene.
class AdjustComponent final : public Engine::Component {
 public:
  bool startManually = false;
};

/// The install-attribution SDK.
class Adjust {
 public:
  virtual ~Adjust() = default;

  virtual void Start(const AdjustConfig& config) = 0;
  /// Ends the delay of the start.
  virtual void SendFirstPackages() = 0;
  [[nodiscard]] virtual bool IsEnabled() = 0;
  /// The SDK's own id for this device; empty until it has one.
  [[nodiscard]] virtual std::string GetAdid() = 0;

  virtual void AddSessionCallbackParameter(const std::string& key, const std::string& value) = 0;
  virtual void RemoveSessionCallbackParameter(const std::string& key) = 0;
  virtual void DisableSharingWithPartners() = 0;
  virtual void TrackEvent(const std::string& eventToken) = 0;
  virtual void TrackAdRevenue(const AdjustAdRevenue& adRevenue) = 0;
};

/// Sends nothing anywhere: it records what it was given, and is enabled as soon as it has been started.
class StandInAdjust final : public Adjust {
 public:
  enum class Behaviour { Enable, StayDisabled, Throw };

  void Start(const AdjustConfig& config) override { starts.Record(config); }
  void SendFirstPackages() override { ++firstPackageReleases; }
  [[nodiscard]] bool IsEnabled() override;
  [[nodiscard]] std::string GetAdid() override { return adid; }

  void AddSessionCallbackParameter(const std::string& key, const std::string& value) override;
  void RemoveSessionCallbackParameter(const std::string& key) override { sessionParameters.Remove(key); }
  void DisableSharingWithPartners() override { ++sharingRefusals; }
  void TrackEvent(const std::string& eventToken) override { eventTokens.Record(eventToken); }
  void TrackAdRevenue(const AdjustAdRevenue& adRevenue) override { adRevenues.Record(adRevenue); }

  Behaviour behaviour = Behaviour::Enable;
  std::string adid = "stand-in";

  RecentCalls<AdjustConfig> starts;
  int firstPackageReleases = 0;
  Engine::OrderedMap<std::string, std::string> sessionParameters;
  int sessionParameterAdditions = 0;
  int sharingRefusals = 0;
  RecentCalls<std::string> eventTokens;
  RecentCalls<AdjustAdRevenue> adRevenues;
};

/// The running program's, which here is `Slot<StandInAdjust>()`.
[[nodiscard]] Adjust& GetAdjust();

}  // namespace Sdk
