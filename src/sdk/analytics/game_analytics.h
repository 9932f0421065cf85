#pragma once

#include <optional>
#include <string>

#include "engine/core/slot.h"
#include "engine/scene/component.h"
#include "sdk/analytics/recent_calls.h"

namespace Sdk {

/// The two components that the SDK needs on one scene object.
class GameAnalyticsComponent final : public Engine::Component {};
class GameAnalyticsSpecialEvents final : public Engine::Component {};

/// The GameAnalytics SDK.
class GameAnalytics {
 public:
  virtual ~GameAnalytics() = default;

  virtual void Initialize() = 0;
  virtual void NewDesignEvent(const std::string& eventId, float value) = 0;
  virtual void SetEnabledEventSubmission(bool isEnabled) = 0;
};

/// Sends nothing anywhere: it only records what it was given.
class StandInGameAnalytics final : public GameAnalytics {
 public:
  struct DesignEvent {
    std::string id;
    float value = 0;
    /// Whether the real SDK would have sent it.
    bool isSubmitted = false;

    bool operator==(const DesignEvent&) const = default;
  };

  void Initialize() override { ++initializations; }
  void NewDesignEvent(const std::string& eventId, float value) override {
    events.Record({eventId, value, initializations > 0 && isEventSubmissionEnabled.value_or(true)});
  }
  void SetEnabledEventSubmission(bool isEnabled) override { isEventSubmissionEnabled = isEnabled; }

  int initializations = 0;
  RecentCalls<DesignEvent> events;
  /// Nothing until it has been set.
  std::optional<bool> isEventSubmissionEnabled;
};

/// The running program's, which here is `Slot<StandInGameAnalytics>()`.
[[nodiscard]] inline GameAnalytics& GetGameAnalytics() { return Engine::Slot<StandInGameAnalytics>(); }

}  // namespace Sdk
