/*
 * Moves the wall clock, the play time and the focus, and checks how sessions are begun, numbered
 * and timed. Session play time starts at 0 with each new session, while the total, the install
 * date and the version history live in a stored record that outlasts launches and resets. Several
 * tests damage or delete that record, then initialise again to see what is recovered.
 */
#include <climits>

#include "framework/services/services_initializer.h"
#include "framework/services/services_manager_events.h"
#include "support/tracking/tracking_test.h"

namespace Tarnic::SessionTracker {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Pair;

class SessionTrackerTest : public Testing::TrackingTest {
 protected:
  // 21:00 UTC on 4 March 2025, set before the services start, so it becomes the install date.
  SessionTrackerTest() { platform.SetWallClock(std::chrono::sys_days(2025y / 3 / 4) + 21h); }

  // The version is overridden first and takes effect with the relaunch.
  void LaunchVersion(const std::string& version, int build) {
    OverrideSettings("TarnicServices/Core/ApplicationId",
                     Json(Json::Object{{"_version", version}, {"_buildNumber", build}}).Dump());
    Relaunch();
  }
};

TEST_F(SessionTrackerTest, DescribesAFirstLaunchToAnalytics) {
  LaunchVersion("1.4", 12);
  PlayFor(30);
  Hub().SendEvent("probe");

  EXPECT_EQ(Sessions().SessionId().size(), 32);
  EXPECT_EQ(Recorded().Last("session_start").parameters["session_id"], Sessions().SessionId());
  EXPECT_THAT(Recorded().Last("probe").parameters,
              IsSupersetOf({Pair("session_play_time", "30"), Pair("total_play_time", "30"), Pair("session_number", "1"),
                            Pair("install_date", "2025-03-04T21:00:00Z"), Pair("install_version", "1.4")}));
  EXPECT_THAT(Recorded().userProperties,
              IsSupersetOf({Pair("nb_sessions", "1"), Pair("last_session_date", "2025-03-04T21:00:00Z"),
                            Pair("install_date", "2025-03-04T21:00:00Z"), Pair("install_build", "12")}));
}

TEST_F(SessionTrackerTest, CarriesVersionsSessionsAndPlayTimeAcrossLaunches) {
  // The repeated 2.0 adds no entry to the history, but going back to 1.0 does: four launches,
  // three entries.
  for (const char* version : {"1.0", "2.0", "2.0", "1.0"}) {
    LaunchVersion(version, 1);
    PlayFor(100);
  }
  EXPECT_THAT(Sessions().PlayerActivity().versionsHistory,
              ElementsAre(FullVersion{"1.0", 1}, FullVersion{"2.0", 1}, FullVersion{"1.0", 1}));
  EXPECT_EQ(Sessions().PlayerActivity().nbSessions, 4);
  EXPECT_EQ(Sessions().GetSessionPlayTime(), 100);
  EXPECT_NEAR(Sessions().GetTotalPlayTime(), 400, 3);  // loading counts too
}

TEST_F(SessionTrackerTest, TheActivityFollowsThePlayerToAnotherDevice) {
  const Testing::TestBackend backend{*this};
  StartServices();
  const DateTime installed = Sessions().GetInstallDateUtc();
  PlayFor(1000);

  Reinstall();
  EXPECT_EQ(Sessions().GetInstallDateUtc(), installed);
  EXPECT_EQ(Sessions().PlayerActivity().nbSessions, 2);
  // At least, since loading may add to the 1000 seconds played.
  EXPECT_GE(Sessions().GetTotalPlayTime(), 1000);
  Quit();  // while the back end is there to take the last upload
}

TEST_F(SessionTrackerTest, TenMinutesAwayBeginANewSession) {
  StartServices();
  const std::string first = Sessions().SessionId();
  PlayFor(50);
  // One second short of the limit, so the session and its 50 seconds go on.
  StayAway(599);
  EXPECT_EQ(Sessions().SessionId(), first);
  EXPECT_EQ(Sessions().GetSessionPlayTime(), 50);

  // Leaves only the events of the coming absence, so Last cannot find the session_start of the
  // launch.
  Recorded().events.clear();
  StayAway(600);
  EXPECT_NE(Sessions().SessionId(), first);
  EXPECT_EQ(Sessions().GetSessionPlayTime(), 0);
  EXPECT_EQ(Sessions().GetTotalPlayTime(), 50);
  EXPECT_THAT(Recorded().Last("session_start").parameters,
              IsSupersetOf({Pair("session_start_reason", "background_timeout"), Pair("session_number", "2")}));
  // The loss of focus that led to the new session is recorded under the new id, not the old one.
  EXPECT_EQ(Recorded().Last("lose_focus").parameters["session_id"], Sessions().SessionId());
}

TEST_F(SessionTrackerTest, AskingInTheBackgroundDoesNotCountTheAbsenceAsPlay) {
  StartServices();
  PlayFor(50);
  GoToBackground();
  platform.Advance(5000);
  // Asked while still away: the 5000 seconds must be left out already, not just on return.
  EXPECT_EQ(Sessions().GetTotalPlayTime(), 50);
}

TEST_F(SessionTrackerTest, NoResetCostsPlayTime) {
  StartServices();
  PlayFor(100);
  StayAway(600);
  PlayFor(20);
  // The long absence began a new session, but the total keeps both parts: 100 + 20.
  EXPECT_EQ(Sessions().GetTotalPlayTime(), 120);

  ResetAndStartAgain();
  PlayFor(5);
  EXPECT_EQ(Sessions().GetSessionPlayTime(), 5);
  EXPECT_EQ(Sessions().GetTotalPlayTime(), 125);

  // Only the timer, with a new session asked for.
  const auto initializer = ServicesInitializer::Instance();
  // The session tracker itself is not reset here, so it has to notice the timer's restart and
  // still add 10 to the 125 it had.
  initializer->ResetServices({&Get<GameTimer::GameTimerService>()}, RESET_MODE::ALSO_FAILED, true);
  Await(initializer->InitializeServices());
  PlayFor(10);
  EXPECT_EQ(Recorded().Last("session_start").parameters["session_start_reason"], "reset_services");
  EXPECT_EQ(Sessions().GetSessionPlayTime(), 10);
  EXPECT_EQ(Sessions().GetTotalPlayTime(), 135);
}

TEST_F(SessionTrackerTest, AForcedNewSessionKeepsThePlayTimeThatNobodyHadAskedFor) {
  StartServices();
  // Only the clock moves and no frame runs, so these 40 seconds have not been collected when the
  // new session is forced. They must go into the total before the session time returns to 0.
  platform.Advance(40);
  ServicesManagerEvents::OnForceNewSession().Raise();
  EXPECT_EQ(Sessions().GetSessionPlayTime(), 0);
  EXPECT_EQ(Sessions().GetTotalPlayTime(), 40);
}

TEST_F(SessionTrackerTest, AnOlderInstallDateThatCannotBeReadBecomesToday) {
  StartServices();
  Sessions().ResetService();
  // Without the current record, the start falls back to the older keys below. The unreadable date
  // is replaced by today, while the 7 sessions are kept and this one makes 8.
  Store().DeleteKey(SessionTrackerService::PLAYER_ACTIVITY_CACHE_KEY);
  Store().SetString("DateUtilitiesInstallDate", "yesterday");
  Store().SetInt("SessionNumberDataCache", 7);

  EXPECT_EQ(Await(Sessions().AsyncInit()), ServiceInitializationResponse::Success);
  EXPECT_EQ(Sessions().GetDaysSinceInstall(), 0);
  EXPECT_EQ(Sessions().PlayerActivity().nbSessions, 8);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("DateUtilitiesInstallDate")));
}

TEST_F(SessionTrackerTest, CountsDaysFromLocalMidnight) {
  platform.zoneOffset = 2h;  // so it is 23:00
  StartServices();
  // Local midnight is 3600 seconds away: 3500 end at 23:58:20, and 200 more at 00:01:40 on the
  // next day.
  PlayFor(3500);
  EXPECT_EQ(Sessions().GetDaysSinceInstall(), 0);
  PlayFor(200);
  EXPECT_EQ(Sessions().GetDaysSinceInstall(), 1);
  EXPECT_NEAR(Sessions().GetMillisecondsTimeSinceInstall(), 3'700'000, 500);
  // 30 days are 2,592,000,000 milliseconds, more than an int holds, so the result stops at
  // INT_MAX.
  PlayFor(30 * 86400);
  EXPECT_EQ(Sessions().GetMillisecondsTimeSinceInstall(), INT_MAX);
}

TEST_F(SessionTrackerTest, TakesOverTheOlderKeysAndReplacesADamagedRecord) {
  // Doubles of this size lie 16 apart, so a detour through one would lose the final 1.
  constexpr std::int64_t kInstallTicks = 132'500'000'000'000'001;  // more digits than a double holds
  StartServices();
  Store().DeleteKey(SessionTrackerService::PLAYER_ACTIVITY_CACHE_KEY);
  Store().SetLong("DateUtilitiesInstallDate", kInstallTicks);
  Store().SetInt("SessionNumberDataCache", 7);
  Store().SetFloat("TotalPlaytimeDataCache", 900);
  Sessions().ResetService();
  Await(Sessions().AsyncInit());
  // Shows that the values taken over were also saved. The sessions are the older 7, one for the
  // start above and one for this launch.
  Relaunch();
  EXPECT_EQ(Sessions().PlayerActivity().installDateTicks, kInstallTicks);
  EXPECT_EQ(Sessions().PlayerActivity().nbSessions, 9);
  EXPECT_EQ(Sessions().GetTotalPlayTime(), 900);

  // Cut off in the middle, so it cannot be parsed. The count then starts again at 1 and the
  // install date comes from the clock.
  Store().SetStringInFile(SessionTrackerService::PLAYER_ACTIVITY_CACHE_KEY, "{\"value\": {");
  ResetAndStartAgain();
  EXPECT_EQ(Sessions().PlayerActivity().nbSessions, 1);
  EXPECT_EQ(Sessions().GetInstallDateUtc().Year(), 2025);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Failed to parse")));
}

}  // namespace
}  // namespace Tarnic::SessionTracker
