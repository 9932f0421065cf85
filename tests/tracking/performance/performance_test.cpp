/*
 * Feeds frames to the performance tracker, first straight into one context and then through the
 * running service, and checks how they are sorted, averaged and reported. Reports leave at a fixed
 * interval, at a pause or on demand.
 */
#include "engine/core/time.h"
#include "support/analytics/analytics_test.h"
#include "tracking/performance/game_performance_tracker.h"

namespace Tarnic::GamePerformanceTracker {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

TEST(PerformanceContext, SortsFramesByTheirRate) {
  Context context{.name = "park"};
  // A frame without duration counts as a fast one. It also enters the average: 10 frames over
  // about 0.352 seconds give 28.4.
  context.RegisterFrame(0);
  // Rates are sorted as if rounded: 59.6 is fast but 59.4 regular, and 29.6 is regular but 29
  // slow. Only 14 is very slow.
  for (const float rate : {60.0f, 59.6f, 59.4f, 30.0f, 29.6f, 29.0f, 16.0f, 15.1f, 14.0f})
    context.RegisterFrame(1 / rate);

  ValueMap parameters;
  context.FillAnalyticsDictionary(parameters);
  EXPECT_NEAR(*parameters.At("avg_fps").As<float>(), 28.4, 0.1);
  // Already compared with a tolerance; without it the rest can be matched as exact text.
  parameters.Remove("avg_fps");
  EXPECT_EQ(GamePerformanceTracker::GetTrackingData(parameters),
            "context: park\nframe_count: 10\nvery_slow_frame_rate: 0.1\nslow_frame_rate: 0.3\n"
            "regular_frame_rate: 0.3\nfast_frame_rate: 0.3\n");
}

class PerformanceTest : public Testing::AnalyticsTest {
 protected:
  void SetUp() override {
    OverrideSettings("TarnicServices/Analytics/GamePerformanceTracker", R"({"sendEventsInterval": 2})");
    StartServices<GamePerformanceTracker>();
  }

  static GamePerformanceTracker& Tracker() { return Get<GamePerformanceTracker>(); }
  static auto Reports() { return Recorded().Named("game_performance"); }
};

TEST_F(PerformanceTest, ReportsEachContextThatHadFramesWhateverTheTimeScale) {
  // Game time stands still, yet the interval of 2 seconds must still run out.
  Time::SetScale(0);
  RunSeconds(1);
  // Replaced before it sees a frame, so it gets no report.
  Tracker().SetNewContext("unused");
  Tracker().SetNewContext("menu");
  EXPECT_THAT(Reports(), IsEmpty());
  RunSeconds(1.1);

  ASSERT_THAT(Reports(), SizeIs(2));
  EXPECT_EQ(Reports()[0].parameters["context"], "default_context");
  EXPECT_EQ(Reports()[1].parameters["context"], "menu");
  EXPECT_NEAR(std::stof(Reports()[1].parameters["avg_fps"]), 60, 0.1);

  RunSeconds(2);
  EXPECT_THAT(Reports(), SizeIs(3));
}

TEST_F(PerformanceTest, APauseReportsAndAResetLeavesOneUpdater) {
  RunSeconds(1.5);
  StayAway(10);
  RunSeconds(1.5);
  // The pause sent this one report and restarted the interval; otherwise 1.5 + 1.5 seconds would
  // have brought another.
  EXPECT_THAT(Reports(), SizeIs(1));

  ResetAndStartAgain();
  RunFrames();
  // Empties the count, so the next report covers just the 10 frames that follow. A second updater
  // would make them 20.
  Tracker().ForceSendEvents();
  RunFrames(10);
  Tracker().ForceSendEvents();
  EXPECT_EQ(Reports().back().parameters["frame_count"], "10");
}

}  // namespace
}  // namespace Tarnic::GamePerformanceTracker
