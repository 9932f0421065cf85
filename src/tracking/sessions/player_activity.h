#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/date_time.h"
#include "engine/data/json_fields.h"
#include "framework/prelude.h"

namespace Tarnic::SessionTracker {

/// One release of the application.
struct FullVersion {
  std::string version;
  int buildNumber = 0;

  bool operator==(const FullVersion&) const = default;
  JSON_FIELDS(version, buildNumber)
};

/// What the player has done over all launches and devices.
struct PlayerActivity {
  /// In ticks of 100 ns since 1601-01-01 UTC.
  std::int64_t installDateTicks = 0;
  /// Newest first; never empty once the tracker has started.
  std::vector<FullVersion> versionsHistory;
  /// In seconds.
  float totalPlaytime = 0;
  int nbSessions = 0;

  [[nodiscard]] DateTime InstallDateUtc() const { return DateTime::FromFileTimeUtc(installDateTicks); }
  [[nodiscard]] DateTime InstallDate() const { return InstallDateUtc().ToLocalTime(); }
  [[nodiscard]] std::string InstallVersion() const { return Oldest().version; }
  [[nodiscard]] int InstallBuildNumber() const { return Oldest().buildNumber; }

  JSON_FIELDS(installDateTicks, versionsHistory, totalPlaytime, nbSessions)

 private:
  [[nodiscard]] FullVersion Oldest() const { return versionsHistory.empty() ? FullVersion{} : versionsHistory.back(); }
};

}  // namespace Tarnic::SessionTracker
