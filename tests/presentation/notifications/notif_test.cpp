/*
 * Checks how a notification's delay and date are worked out from a duration and unit, and how
 * remote dates and units are parsed. The delay and the date are separate calculations and may
 * disagree for months.
 */
#include "presentation/notifications/local_notifications_config.h"
#include "support/engine/engine_test.h"

namespace Tarnic::Notifications {
namespace {

using Notifs = Testing::EngineTest;

TEST_F(Notifs, CountAMonthAsThirtyDaysForTheDelayAndByTheCalendarForTheDate) {
  constexpr double kDay = 86'400;
  const DateTime now(2023, 12, 31, 10);
  // Two months count as 60 days of delay, but the calendar date is 29 February, the last day of
  // that month in 2024. The huge month count must not overflow: its delay stays a plain product
  // and its date stops at the maximum.
  const struct {
    int duration;
    TIME_UNITS unit;
    double seconds;
    DateTime date;
  } cases[] = {{90, TIME_UNITS::Minutes, 5'400, {2023, 12, 31, 11, 30}},
               {5, TIME_UNITS::None, 5, {2023, 12, 31, 10, 0, 5}},
               {2, TIME_UNITS::Months, 60 * kDay, {2024, 2, 29, 10}},
               {1, TIME_UNITS::Years, 366 * kDay, {2024, 12, 31, 10}},
               {INT32_MAX, TIME_UNITS::Months, INT32_MAX * 30.0 * kDay, DateTime::Max()}};
  for (const auto& c : cases) {
    const Notif notif(c.duration, c.unit, "", "", {});
    EXPECT_EQ(notif.GetTriggerDelay(now), c.seconds * 1000) << notif.ToString();
    EXPECT_EQ(notif.GetTriggerDate(now), c.date) << notif.ToString();
  }
}

TEST_F(Notifs, ARemoteDateIsTurnedIntoLocalTimeOnlyWhenItNamesAZone) {
  platform.zoneOffset = std::chrono::hours(2);
  const struct {
    const char* json;
    // The local zone is two hours ahead, so 09:00 at -01:00 is 10:00 UTC and 12:00 here.
    int hour;
  } cases[] = {{R"({"date": "2030-05-01T09:00:00.000Z"})", 11},
               {R"({"date": "2030-05-01T09:00:00.000Z", "isLocalDate": true})", 9},
               {R"({"date": "2030-05-01T09:00:00-01:00"})", 12},
               {R"({"date": "2030-05-01"})", 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(FromJsonText<NotificationConfig>(c.json).GetDate(), DateTime(2030, 5, 1, c.hour)) << c.json;
  }
}

TEST_F(Notifs, ABadRemoteUnitIsReportedOnceAndABadDateEveryTime) {
  const auto config = FromJsonText<NotificationConfig>(R"({"timeUnit": "weeks", "date": "soon"})");
  for (int i = 0; i < 2; ++i) {
    // An unknown unit falls back to seconds.
    EXPECT_EQ(config.GetTimeUnit(), TIME_UNITS::Seconds);
    EXPECT_FALSE(config.GetDate());
  }
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Failed parsing time unit weeks", "Failed parsing date soon",
                                                     "Failed parsing date soon"));
}

}  // namespace
}  // namespace Tarnic::Notifications
