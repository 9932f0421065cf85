/*
 * Checks the clock that takes its time from the "Date" header of a web reply, here given by a
 * loopback server. A successful fetch sets the difference from the device; that difference and the
 * last date reached are stored, so a later offline run can go on from them, and a first run
 * without a server falls back to the device clock. OnlineDateSource tells which of these applied.
 * The fixture registers the service without starting it, since replies, settings and stored values
 * have to be in place before StartServices() or Relaunch().
 */
#include "clocks/dates/online_date_service.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "support/analytics/analytics_test.h"
#include "support/engine/loopback_server.h"

namespace Tarnic::DateUtilities {
namespace {

using enum ONLINE_DATE_SOURCE;
using testing::ElementsAre;
using testing::HasSubstr;

// Both strings have to equal the service's own keys letter for letter, including their different
// prefixes, or the tests would read and write beside its data.
constexpr const char* kDifferenceKey = "OnlineDateService.DiffTimeSpan";
constexpr const char* kAnchorKey = "OnlineDataService.LastDateUtc";
/// A day ahead of the device.
constexpr const char* kServerDate = "Tue, 03 Mar 2026 12:00:00 GMT";
constexpr double kDay = 86400;

class OnlineDateServiceTest : public Testing::AnalyticsTest {
 protected:
  OnlineDateServiceTest() {
    AddServices<OnlineDateService>();
    Configure();
  }

  /// Adds fields to the settings of the next start.
  void Configure(std::string_view fields = R"("_debugState": "NONE")") const {
    // The fields are spliced in after a comma, so at least one is needed for valid JSON; the
    // default argument supplies it. Doubled braces are literal ones in fmt.
    OverrideSettings("TarnicServices/Core/OnlineDate",
                     fmt::format(R"({{"onlineCheckUrl": "{}", {}}})", server.Url("/time"), fields));
  }
  // Header names ignore case in HTTP; the lower case here checks that the service does too.
  void ServeDate(const std::string& date) { server.Reply("/time", {.headers = {{"date", date}}}); }
  // The error reply carries a good date on purpose: the status alone must make the fetch fail.
  void GoOffline() { server.Reply("/time", {.status = 503, .headers = {{"Date", kServerDate}}}); }

  void PrepareRuntime() override {
    const Owner* owner = &Runtime::Current();
    // The listeners must be in place before the services start, or the first "started" would be
    // missed.
    OnlineDateService::OnlineTimeUpdateStartedEvent().Add(owner, [this] { notices.emplace_back("started"); });
    OnlineDateService::OnlineTimeBackgroundEvent().Add(owner, [this] { notices.emplace_back("background"); });
    OnlineDateService::OnlineTimeUpdateEndedEvent().Add(owner, [this](OnlineTimeResult result) {
      notices.emplace_back(result.resultCode == Result::SUCCESS ? "succeeded" : "failed");
    });
  }

  static OnlineDateService& Clock() { return Get<OnlineDateService>(); }
  static double UtcLead() { return (Clock().UtcNow() - DateTime::UtcNow()).TotalSeconds(); }
  static double LocalLead() { return (Clock().Now() - DateTime::Now()).TotalSeconds(); }

  Testing::LoopbackServer server;
  std::vector<std::string> notices;
};

TEST_F(OnlineDateServiceTest, FollowsTheServerAndKeepsToItWhenThatGoesAway) {
  ServeDate(kServerDate);
  StartServices();
  const double lead = UtcLead();
  // The header has whole seconds and the reply takes time, so the lead is a day give or take a
  // little.
  EXPECT_NEAR(lead, kDay, 3);
  EXPECT_NEAR(LocalLead(), lead, 0.002);
  // The difference is stored in ticks of 100 nanoseconds.
  EXPECT_NEAR(TimeSpan::FromTicks(Store().GetLong(kDifferenceKey)).TotalSeconds(), lead, 0.002);

  Hub().SendEvent("probe");
  EXPECT_THAT(Recorded().Last("probe").parameters.at("online_date"), HasSubstr("2026-03-03T12:00:00."));
  EXPECT_EQ(Recorded().Last("probe").parameters.at("online_date_source"), "SYNCED");

  GoOffline();
  StayAway(500);
  // The return triggers a new synchronisation. It ends as "succeeded" although the server is down,
  // because an online time is already known, and the lead does not move.
  ASSERT_TRUE(RunUntil([&] { return notices.size() == 5; }));
  EXPECT_THAT(notices, ElementsAre("started", "succeeded", "background", "started", "succeeded"));
  EXPECT_TRUE(Clock().HasOnlineTime());
  EXPECT_NEAR(UtcLead(), lead, 0.002);
}

TEST_F(OnlineDateServiceTest, AReplyThatWaitedOutAnAbsenceIsNotBelieved) {
  ServeDate(kServerDate);
  StartServices();
  const Task<> update = Clock().UpdateRealTime();
  GoToBackground();
  // The reply of 3 March arrives when the device has itself reached 3 March. Believed at that
  // moment, it would shrink the lead to about zero; the lead must stay a day.
  platform.AdvanceAfterRequests(kDay);
  ServeDate("Wed, 04 Mar 2026 12:00:00 GMT");
  ComeBack();

  Await(update);
  EXPECT_NEAR(UtcLead(), kDay, 10);
}

TEST_F(OnlineDateServiceTest, AnOfflineRunResumesFromTheLastDateReachedAndNotFromTheDevice) {
  ServeDate(kServerDate);
  StartServices();
  platform.Advance(5000);
  const DateTime reached = Clock().UtcNow();

  GoOffline();
  // A jump of the device clock between runs must not carry over into UTC time.
  platform.SetWallClock(platform.WallClock() + std::chrono::days(30));
  Relaunch();
  EXPECT_EQ(Clock().OnlineDateSource, EMULATED);
  // Time::Real() counts from the relaunch, so UTC is the date last reached plus the length of this
  // run.
  EXPECT_NEAR((Clock().UtcNow() - reached).TotalSeconds(), Time::Real(), 0.002);
  // Local time is still the device clock plus the stored day, so unlike UTC it follows the jump.
  EXPECT_NEAR(LocalLead(), kDay, 3);
}

TEST_F(OnlineDateServiceTest, AFirstRunOfflineRetriesAndThenAdoptsTheDeviceClock) {
  GoOffline();
  StartServices();
  // One attempt and three retries, with pauses that add up to at least 0.6 seconds.
  EXPECT_EQ(server.Requests().size(), 4U);
  EXPECT_GE(Time::Real(), 0.6);
  EXPECT_THAT(notices, ElementsAre("started", "failed"));
  EXPECT_EQ(StatusOf<OnlineDateService>(), ServiceStatus::SUCCESS);
  EXPECT_EQ(Clock().OnlineDateSource, LOCAL_FALLBACK);
  // A stored zero counts as a known difference, which is why the next offline run is EMULATED and
  // not another fallback.
  EXPECT_EQ(Store().GetString(kDifferenceKey), "0");
  EXPECT_NEAR(UtcLead(), 0, 0.002);

  Relaunch();
  EXPECT_EQ(Clock().OnlineDateSource, EMULATED);
}

TEST_F(OnlineDateServiceTest, AForcedFirstSynchronisationFailsAndStoresNothingUntilItSucceeds) {
  Configure(R"("_forceOnlineSyncOnFirstSession": true, "_onlineCheckRetryCount": 0)");
  StartServices();
  EXPECT_EQ(StatusOf<OnlineDateService>(), ServiceStatus::FAILURE);
  EXPECT_THAT(log.TakeErrors(), testing::Each(HasSubstr("OnlineDateService")));
  // Gives the running service time in which it could write; a failed forced start must leave both
  // keys absent, so that the next start still counts as the first.
  RunSeconds(1);
  EXPECT_NEAR(UtcLead(), 0, 0.002);
  EXPECT_FALSE(Store().HasDataKey(kDifferenceKey) || Store().HasDataKey(kAnchorKey));

  ServeDate(kServerDate);
  ResetAndStartAgain();
  EXPECT_EQ(Clock().OnlineDateSource, SYNCED);
}

TEST_F(OnlineDateServiceTest, AReplyWithoutAUsableDateIsNotRetried) {
  ServeDate("the day after tomorrow");
  StartServices();
  EXPECT_EQ(Clock().OnlineDateSource, LOCAL_FALLBACK);

  // A reply without the header is logged as an error, whereas the unreadable date above was not.
  // Each case costs one request, so two in all.
  server.Reply("/time", {});
  Await(Clock().UpdateRealTime());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no \"Date\" header")));
  EXPECT_EQ(server.Requests().size(), 2U);
}

TEST_F(OnlineDateServiceTest, CallersShareASynchronisationAndAFaultDoesNotBlockTheNext) {
  ServeDate(kServerDate);
  server.Hold("/time");
  const auto startUp = BeginStartingServices();
  // The absence must begin while the fetch is under way; the return then joins it instead of
  // sending a second request.
  ASSERT_TRUE(RunUntil([&] { return !server.Requests().empty(); }));
  StayAway(0.1);
  server.Release("/time");
  Await(startUp);
  EXPECT_EQ(server.Requests().size(), 1U);

  // The exception passes through the awaited update to its caller. The one after it must still
  // send a request of its own: one at the start, one that throws, one more.
  Clock().OnTimeUpdated.Add(&Clock(), [](ADateService&) { throw std::runtime_error("listener"); });
  EXPECT_THROW(Await(Clock().UpdateRealTime()), std::runtime_error);
  Clock().OnTimeUpdated.Clear();
  Await(Clock().UpdateRealTime());
  EXPECT_EQ(server.Requests().size(), 3U);
}

TEST_F(OnlineDateServiceTest, WithoutAUsableAnchorItAnswersTheDevicePlusTheKnownDifference) {
  // In the manual state neither the start nor a return fetches anything, so the stored strings
  // alone decide the result.
  Configure(R"("_serviceUpdateState": "MANUAL")");
  StartServices();
  const struct {
    const char* difference;
    const char* anchor;
    double lead;
  } cases[] = {{"600000000", "soon", 60}, {"1e5", "-5", 0}, {"99999999999999999999", "9223372036854775807", 0}};
  // 600000000 ticks are 60 seconds. "1e5" is no plain integer and the third difference overflows
  // 64 bits, so both count as 0. The last anchor fits 64 bits but lies beyond the range of dates.
  // An unusable anchor is left as it was.
  for (const auto& [difference, anchor, lead] : cases) {
    Preferences::Instance().SetString(kDifferenceKey, difference);
    Preferences::Instance().SetString(kAnchorKey, anchor);
    Relaunch();
    StayAway(10);
    EXPECT_NEAR(UtcLead(), lead, 0.002) << anchor;
    EXPECT_EQ(Store().GetString(kAnchorKey), anchor);
  }
  EXPECT_THAT(server.Requests(), testing::IsEmpty());
}

TEST_F(OnlineDateServiceTest, TheDebugStatesStandInForTheFetch) {
  ServeDate(kServerDate);
  Configure(R"("_debugState": "WAITING_FOR_CLOCK")");
  StartServices();
  // This state delays the fetch by two seconds or more but still makes it; the two states below
  // send no request, so the count stays at one.
  EXPECT_GE(Time::Real(), 2);
  EXPECT_EQ(Clock().OnlineDateSource, SYNCED);

  Configure(R"("_debugState": "FAILURE")");
  Relaunch();
  EXPECT_EQ(Clock().OnlineDateSource, LOCAL_FALLBACK) << "the stored difference is erased";

  Configure(R"("_debugState": "SUCCESS")");
  Relaunch();
  EXPECT_EQ(notices.back(), "succeeded");
  EXPECT_EQ(Clock().OnlineDateSource, EMULATED);
  EXPECT_EQ(server.Requests().size(), 1U);
}

}  // namespace
}  // namespace Tarnic::DateUtilities
