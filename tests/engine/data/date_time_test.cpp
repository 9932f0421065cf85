/*
 * Pins down a date type by fixed values: its tick counts, limits, parser, formats and clock. A
 * tick is 100 nanoseconds.
 */
#include "engine/data/date_time.h"

#include "support/engine/engine_test.h"

namespace Engine {
namespace {

TEST(DateTime, CountsTicksFromYearOne) {
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime::UnixEpoch().ToFileTimeUtc(), 116'444'736'000'000'000);
  EXPECT_EQ(DateTime::FromFileTimeUtc(0).ToIso8601(), "1601-01-01T00:00:00.0000000Z");
  // Half a second before the epoch rounds down to -1, not towards zero.
  EXPECT_EQ(DateTime::UnixEpoch().AddSeconds(-0.5).ToUnixSeconds(), -1);
  // 12.6 ms is rounded to 13 whole milliseconds, which are 130,000 ticks.
  EXPECT_EQ(DateTime().AddSeconds(0.0126).Ticks(), 130'000);
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTime) {
  EXPECT_EQ((DateTime(2024, 1, 1) + TimeSpan::Max()).ToIso8601(), "9999-12-31T23:59:59.9999999");
  EXPECT_EQ(DateTime(2024, 1, 1).AddDays(-1e300), DateTime::Min());
  EXPECT_EQ(TimeSpan::Min() - TimeSpan::FromSeconds(1), TimeSpan::Min());
  // 90061.5 s is one day, one hour, one minute and 1.5 s.
  EXPECT_EQ(TimeSpan::FromSeconds(-90061.5).ToString(), "-1.01:01:01.5000000");
}

TEST(DateTime, ParsesHttpIsoAndInvariantDatesIntoUtc) {
  const DateTime expected(1994, 11, 6, 8, 49, 37);
  // Each text names the same moment. Offsets are taken off, so 03:19:37-05:30 is 08:49:37, and a
  // text without a zone counts as UTC.
  for (const char* text : {"Sun, 06 Nov 1994 08:49:37 GMT", "6 nov 1994 09:49:37 +0100", "1994-11-06T08:49:37Z",
                           "1994-11-06 08:49:37", "1994-11-06T03:19:37-05:30", "11/06/1994 08:49:37"}) {
    EXPECT_EQ(DateTime::Parse(text), expected) << text;
  }
  // Ticks hold seven decimals, and the remaining 89 is cut off. Rounding would end in 8.
  EXPECT_EQ(DateTime::Parse("1994-11-06T08:49:37.123456789Z"), expected + TimeSpan::FromTicks(1'234'567));
  for (const char* text : {"", "soon", "Sun, 31 Nov 1994 08:49:37 GMT", "06 Foo 1994", "1994-11-06T25:00:00",
                           "1994-11-06T08:49:37 PST", "0000-01-01"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(DateTime, FormatsByPattern) {
  // The fraction is .1239999, and four digits of it give .1239 because formatting cuts too. Hour 0
  // is 12 AM on the twelve-hour clock.
  const DateTime date = DateTime(2024, 5, 1, 0, 3, 7) + TimeSpan::FromTicks(1'239'999);
  EXPECT_EQ(date.Format("yyyy-MM-dd'T'HH:mm:ss.ffff"), "2024-05-01T00:03:07.1239");
  EXPECT_EQ(date.Format("yy_M_d hh:mm:ss tt"), "24_5_1 12:03:07 AM");
  EXPECT_EQ(date.ToHttpDate(), "Wed, 01 May 2024 00:03:07 GMT");
}

using DeviceClock = Testing::EngineTest;

TEST_F(DeviceClock, FollowsThePlatformAndItsZone) {
  platform.zoneOffset = std::chrono::hours(2);
  EXPECT_EQ(DateTime::UtcNow().ToIso8601(), "2026-03-02T12:00:00.0000000Z");
  EXPECT_EQ(DateTime::Now().ToIso8601(), "2026-03-02T14:00:00.0000000+02:00");
  // The zone changes the hour shown but not the moment, so both clocks agree once converted.
  EXPECT_EQ(DateTime::Now().ToUniversalTime(), DateTime::UtcNow());
  EXPECT_EQ(DateTime::Now().ToUnixSeconds(), DateTime::UtcNow().ToUnixSeconds());
}

}  // namespace
}  // namespace Engine
