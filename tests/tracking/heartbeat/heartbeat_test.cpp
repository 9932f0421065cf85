/*
 * Lets play time pass and reads the total play time stamped on each heartbeat. That total is kept
 * between launches, so the rhythm and the end of the beats carry over too.
 */
#include "support/tracking/tracking_test.h"
#include "tracking/heartbeat/launch_heartbeat_tracker_service.h"

namespace Tarnic::Analytics::LaunchHeartbeat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HeartbeatTest : public Testing::TrackingTest {
 protected:
  HeartbeatTest() { AddServices<LaunchHeartbeatTrackerService>(); }

  /// The total play time of each of this run's beats.
  static std::vector<int> Beats() {
    std::vector<int> times;
    for (auto& beat : Recorded().Named("launch_heart_beat"))
      times.push_back(std::stoi(beat.parameters["total_play_time"]));
    return times;
  }
};

TEST_F(HeartbeatTest, KeepsItsBeatAcrossAbsencesAndLaunches) {
  StartServices();
  RunSeconds(70);
  StayAway(600);
  RunSeconds(60);
  // 70 + 60 seconds were played, and the 600 away do not count. The next beat is due at 181, which
  // the relaunch reaches after about 51 more seconds.
  EXPECT_THAT(Beats(), ElementsAre(1, 61, 121));

  Relaunch();
  RunSeconds(60);
  EXPECT_THAT(Beats(), ElementsAre(181));
}

TEST_F(HeartbeatTest, EndsWithTheFirstBeatBeyondTheTrackedTime) {
  SetRemoteDocument(R"({"launch_heartbeat": {"secondsBetweenHeartbeats": 5, "maximumTrackedPlaytime": 8}})");
  StartServices();
  RunSeconds(30);
  // The beat at 6 is still within the maximum of 8. The one at 11 is the first beyond it, and the
  // last.
  EXPECT_THAT(Beats(), ElementsAre(1, 6, 11));

  Relaunch();
  RunSeconds(30);
  EXPECT_THAT(Beats(), IsEmpty());
}

TEST_F(HeartbeatTest, CanBeSwitchedOffRemotely) {
  SetRemoteDocument(R"({"launch_heartbeat": {"enabled": false}})");
  StartServices();
  RunSeconds(5);
  EXPECT_THAT(Beats(), IsEmpty());
}

}  // namespace
}  // namespace Tarnic::Analytics::LaunchHeartbeat
