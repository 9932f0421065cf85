/*
 * Checks a clock that takes its time from a server's Date header and falls back to the device when
 * it gets none. A local server plays the answers, good, bad or withheld, and each test starts the
 * clock with Init and awaits the result: true for server time, false for device time. The stored
 * timestamp is what a later start measures the absence from.
 */
#include "game/economy/online_clock.h"

#include "support/analytics/analytics_test.h"
#include "support/engine/loopback_server.h"

namespace Vantoly {
namespace {

// A whole number of seconds, as the Date header has no room for a fraction.
constexpr double kServerTime = 1'800'000'000;

class OnlineClockTest : public Testing::AnalyticsTest {
 protected:
  void UseServer(const std::string& address, double timeoutSeconds = 2) {
    OverrideSettings("Vantoly/OnlineClock",
                     Json(Json::Object{{"serverAddress", address}, {"timeoutSeconds", timeoutSeconds}}).Dump());
    StartServices<>();
    server.Reply("/", {.body = "hello", .headers = {{"Date", DateTime::FromUnixSeconds(kServerTime).ToHttpDate()}}});
  }
  static OnlineClock& Clock() { return *OnlineClock::Instance(); }

  Testing::LoopbackServer server;
};

TEST_F(OnlineClockTest, RunsOnFromTheServersTimeAndStoresItOnLeaving) {
  UseServer(server.Url("/"));
  EXPECT_TRUE(Await(Clock().Init()));
  EXPECT_EQ(Clock().status, OnlineClockStatus::Connected);
  // Nothing has been stored yet, which counts as no absence.
  EXPECT_EQ(Clock().GetTimeSinceLastSavedTimestamp(), 0);

  RunSeconds(9);
  EXPECT_EQ(Recorded().Last("clockchosen").value, 1);
  Relaunch();
  // Relaunching stores the server's time plus the 9 seconds played, not the device's time.
  EXPECT_NEAR(OnlineClock::GetLastSavedTimestamp(), kServerTime + 9, 0.2);
}

TEST_F(OnlineClockTest, FallsBackToTheDeviceOnAnyBadAnswer) {
  UseServer(server.Url("/"));
  // A readable date, but decades off. If the clock took it despite the error status or the empty
  // body, the comparison with the device's time would fail.
  const Engine::HttpFields date = {{"Date", "Sun, 06 Nov 1994 08:49:37 GMT"}};
  const Testing::ServedReply replies[] = {
      {500, "oops", date}, {200, "", date}, {200, "hi", {{"Date", "soon"}}}, {200, "hi"}};
  for (const Testing::ServedReply& reply : replies) {
    server.Reply("/", reply);
    EXPECT_FALSE(Await(Clock().Init()));
    EXPECT_EQ(Clock().status, OnlineClockStatus::Offline);
    EXPECT_NEAR(Clock().timeStamp, OnlineClock::GetCurrentTimeStamp(), 1.1);
  }
  RunSeconds(1);
  EXPECT_EQ(Recorded().Named("clockfail").size(), std::size(replies));
  // All four answers are reported as events, but just one of them is logged as an error.
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("sent no date")));
}

TEST_F(OnlineClockTest, OverlappingCallsAllEndWhenTheServerStaysSilent) {
  UseServer(server.Url("/"), 0.2);
  server.Hold("/");
  const Task<bool> first = Clock().Init();
  // The first call is still waiting for its answer when the second begins; neither may be left
  // hanging.
  RunFrames(2);
  EXPECT_FALSE(Await(Clock().Init()));
  EXPECT_FALSE(Await(first));
}

TEST_F(OnlineClockTest, WithoutAnAddressItMeasuresTheAbsenceByTheDevice) {
  UseServer("");
  EXPECT_FALSE(Await(Clock().Init(), 0.1));
  StayAway(600);
  Await(Clock().Init());
  EXPECT_NEAR(Clock().GetTimeSinceLastSavedTimestamp(), 600, 1.1);

  // "-50" is a number and "NaN" may be read as one, yet both have to count as nothing stored, or
  // the absence would be nonsense.
  for (const char* damaged : {"yesterday", "NaN", "-50"}) {
    Store().SetString(OnlineClock::lastTimestampSavedKey, damaged);
    EXPECT_EQ(Clock().GetTimeSinceLastSavedTimestamp(), 0) << damaged;
  }
}

}  // namespace
}  // namespace Vantoly
