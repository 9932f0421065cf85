#pragma once

#include "clocks/game_timer_service.h"
#include "support/backend/remote_settings_test.h"
#include "tracking/sessions/session_tracker_service.h"

namespace Testing {

/// A test whose service list also has the session tracker and all that it needs.
class TrackingTest : public RemoteSettingsTest {
 protected:
  TrackingTest() { AddServices<Tarnic::GameTimer::GameTimerService, Tarnic::SessionTracker::SessionTrackerService>(); }

  [[nodiscard]] static auto& Sessions() { return Get<Tarnic::SessionTracker::SessionTrackerService>(); }
  /// Lets that much play time pass in a single frame.
  void PlayFor(double seconds) {
    platform.Advance(seconds);
    RunFrames();
  }
};

}  // namespace Testing
