/*
 * Checks the clock that runs from the device's own time: it holds anchors, counts on from them and
 * takes new ones when the app returns to the foreground. The fixture drives a simulated platform,
 * where time can pass and the wall clock can jump independently, and compares the service with
 * DateTime. The later tests cover the local zone, the two cheat offsets, rounding, and the dates
 * put on analytics events that were held back.
 */
#include "clocks/dates/local_date_service.h"

#include "analytics/session_events.h"
#include "engine/core/time.h"
#include "support/analytics/analytics_test.h"

namespace Tarnic::DateUtilities {
namespace {

using namespace std::chrono_literals;

class LocalDateServiceTest : public Testing::AnalyticsTest {
 protected:
  LocalDateServiceTest() {
    // The zone is set before the service starts, so its first anchors already include the two
    // hours.
    platform.zoneOffset = 2h;
    StartServices<LocalDateService>();
  }

  static LocalDateService& Clock() { return Get<LocalDateService>(); }
  static double SecondsAheadOfDevice() { return (Clock().UtcNow() - DateTime::UtcNow()).TotalSeconds(); }
  // Changes the wall clock without letting time pass, as a user does in the device settings.
  void MoveDeviceClock(std::chrono::seconds by) { platform.SetWallClock(platform.WallClock() + by); }
};

TEST_F(LocalDateServiceTest, ReadingTheClockDoesNotMoveIt) {
  // An hour of frames at 60 per second; an error made by each read would add up over 216,000
  // rounds and exceed the millisecond allowed.
  for (int read = 0; read < 60 * 3600; ++read) {
    platform.Advance(1.0 / 60);
    (void)Clock().UtcNow();
    (void)Clock().Now();
  }
  EXPECT_NEAR(SecondsAheadOfDevice(), 0, 0.001);
  EXPECT_NEAR((Clock().Now() - DateTime::Now()).TotalSeconds(), 0, 0.001);
}

TEST_F(LocalDateServiceTest, AChangeOfTheDeviceClockShowsOnlyAfterAReturnToTheForeground) {
  int updates = 0;
  Clock().OnTimeUpdated.Add(&Clock(), [&updates](ADateService&) { ++updates; });
  MoveDeviceClock(100s);
  GoToBackground();
  // The device jumped 100 seconds ahead while the service still counts from its old anchor, hence
  // the minus sign.
  EXPECT_NEAR(SecondsAheadOfDevice(), -100, 0.001);
  ComeBack();
  EXPECT_NEAR(SecondsAheadOfDevice(), 0, 0.001);

  Clock().ResetService();
  // After the reset a further return no longer reaches the listener, so the count stays at one.
  StayAway(1);
  EXPECT_EQ(updates, 1);
}

TEST_F(LocalDateServiceTest, LocalValuesIncludeTheZoneAndEachOffsetMovesItsClocks) {
  LocalDateService& clock = Clock();
  const std::int64_t utc = DateTime::UtcNow().ToUnixSeconds();
  EXPECT_EQ(clock.TimestampSeconds(), utc + 7200);
  // The argument is subtracted from the local timestamp, so the present UTC second gives the
  // zone's 7200. A moment 9000 seconds ahead would give -1800 and is cut to 0.
  EXPECT_EQ(clock.GetSecondsSince(static_cast<int>(utc)), 7200);
  EXPECT_EQ(clock.GetSecondsSince(static_cast<int>(utc + 9000)), 0);

  // This offset moves the local clock alone: noon UTC plus 2 and 11 hours is 01:00 on the next
  // day, while the UTC date stays.
  clock.CheatFromUTCTimeOffset = TimeSpan::FromHours(11);
  EXPECT_EQ(clock.GetTodayStringFormat(), "2026_03_03");
  EXPECT_EQ(clock.GetTodayUtcStringFormat(), "2026_03_02");
  EXPECT_EQ(clock.DaysFromEpoch(), clock.DaysFromEpochUtc() + 1);

  // This one moves both clocks, so local time is now ahead by 2 + 11 hours and 60 seconds.
  clock.CheatTimeOffset = TimeSpan::FromSeconds(60);
  EXPECT_EQ(clock.TimestampMillisecondsUtc() / 1000, utc + 60);
  EXPECT_EQ(clock.TimestampMilliseconds() / 1000, utc + 13 * 3600 + 60);
  EXPECT_EQ(clock.GetUtcDateAtSecondsSinceStartup(Time::Real() + 5, false).ToUnixSeconds(), utc + 5);
  EXPECT_EQ(clock.GetUtcDateAtSecondsSinceStartup(Time::Real() + 5, true).ToUnixSeconds(), utc + 65);
}

TEST_F(LocalDateServiceTest, TimestampsOfDatesRoundDownAndOnlyTheUtcOnesApplyTheZone) {
  // Rounding goes down, not towards zero: -1.5 becomes -2. Taken as local time, the date is 7200
  // seconds earlier in UTC, and -7201.5 becomes -7202; marked as Utc it is not shifted.
  const DateTime date = ADateService::Epoch().AddSeconds(-1.5);
  EXPECT_EQ(ADateService::GetTimestampSecondsForDate(date), -2);
  EXPECT_EQ(ADateService::GetTimestampMillisecondsForDate(date), -1500);
  EXPECT_EQ(ADateService::GetTimestampSecondsForDateUtc(date), -7202);
  EXPECT_EQ(ADateService::GetTimestampMillisecondsForDateUtc(date.WithKind(DateTimeKind::Utc)), -1500);
  EXPECT_EQ(ADateService::FormatDateEuropeUtc(86400 * 40), "10/02/1970");
}

TEST_F(LocalDateServiceTest, AnItemHeldBackIsDatedWhenItWasMadeByTheNewAnchors) {
  const auto lock = Hub().AddLock();
  GoToBackground();
  SessionEventsNS::SessionEvents::TriggerFocusChanged(false);
  // The three cheated days must not show in the event's dates.
  Clock().CheatTimeOffset = TimeSpan::FromDays(3);
  Hub().SendEvent("held");
  // The event was made at noon. The 30 seconds that pass before it is sent must not count, but the
  // hour added to the device clock must, which gives 13:00:00 UTC and 15:00:00 local.
  platform.Advance(30);
  MoveDeviceClock(1h);
  ComeBack();
  SessionEventsNS::SessionEvents::TriggerFocusChanged(true);
  Hub().RemoveLock(lock);
  RunFrames(3);

  const auto parameters = Recorded().Last("held").parameters;
  EXPECT_THAT(parameters.at("date"), testing::MatchesRegex("2026-03-02T13:00:00\\.[0-9]{4}"));
  EXPECT_THAT(parameters.at("local_date"), testing::StartsWith("2026-03-02T15:00:00."));
}

}  // namespace
}  // namespace Tarnic::DateUtilities
