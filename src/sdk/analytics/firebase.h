#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/task.h"
#include "engine/data/enum_names.h"
#include "sdk/analytics/recent_calls.h"

namespace Sdk {

enum class FirebaseDependencyStatus { Available, Missing, Outdated, Disabled };
ENUM_NAMES(FirebaseDependencyStatus, Available, Missing, Outdated, Disabled)

/// A named value of an analytics event.
struct FirebaseParameter {
  std::string name;
  std::variant<std::string, double> value;

  bool operator==(const FirebaseParameter&) const = default;
};

/// An analytics event, as the SDK logs it.
struct FirebaseEvent {
  std::string name;
  std::vector<FirebaseParameter> parameters;
};

/// Firebase's dependency check, its analytics and its crash reporting.
class Firebase {
 public:
  virtual ~Firebase() = default;

  virtual Engine::Task<FirebaseDependencyStatus> CheckAndFixDependencies() = 0;
  virtual void LogEvent(FirebaseEvent event) = 0;
  virtual void SetAnalyticsCollectionEnabled(bool isEnabled) = 0;
  virtual void ReportUncaughtExceptionsAsFatal() = 0;
  virtual void SetCrashCollectionEnabled(bool isEnabled) = 0;
};

/// Sends nothing anywhere: it only records what it was given.
class StandInFirebase final : public Firebase {
 public:
  enum class Behaviour { Answer, Throw, KeepWaiting };

  Engine::Task<FirebaseDependencyStatus> CheckAndFixDependencies() override;
  void LogEvent(FirebaseEvent event) override { events.Record(std::move(event)); }
  void SetAnalyticsCollectionEnabled(bool isEnabled) override { isAnalyticsCollectionEnabled = isEnabled; }
  void ReportUncaughtExceptionsAsFatal() override { reportsUncaughtExceptionsAsFatal = true; }
  void SetCrashCollectionEnabled(bool isEnabled) override { isCrashCollectionEnabled = isEnabled; }

  /// Ends a check that was kept waiting.
  void Answer() { _check.SetResult(dependencyStatus); }

  Behaviour behaviour = Behaviour::Answer;
  FirebaseDependencyStatus dependencyStatus = FirebaseDependencyStatus::Available;

  int dependencyChecks = 0;
  RecentCalls<FirebaseEvent> events;
  bool reportsUncaughtExceptionsAsFatal = false;
  // Nothing until they have been set.
  std::optional<bool> isAnalyticsCollectionEnabled;
  std::optional<bool> isCrashCollectionEnabled;

 private:
  Engine::TaskCompletionSource<FirebaseDependencyStatus> _check;
};

/// The running program's, which here is `Slot<StandInFirebase>()`.
[[nodiscard]] Firebase& GetFirebase();

}  // namespace Sdk
