/*
 * Checks that going to the background writes the merged notification schedule to a file and that
 * coming back or starting again cancels it. Launch feeds the service from two sides, a scheduler
 * with local entries and a remote section that can change, add or remove entries by callback.
 * Schedule reads the file back as short lines that the tests compare. Other tests cover the report
 * sent when a notification opens the app, and files that cannot be read or written.
 */
#include "presentation/notifications/local_notifications_service.h"

#include <fmt/format.h>

#include "engine/io/files.h"
#include "engine/scene/scene_manager.h"
#include "presentation/notifications/local_notification_commands.h"
#include "presentation/notifications/local_notifications_settings.h"
#include "sdk/notifications/stand_in_notification_centre.h"
#include "support/backend/remote_settings_test.h"

namespace Tarnic::Notifications {
namespace {

using Sdk::StandInNotificationCentre;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LocalNotifications : public Testing::RemoteSettingsTest {
 protected:
  // Puts the remote document in place before the services start and adds the scheduler after. The
  // scheduler appends its own copy of the entries each time it is asked; the default section is a
  // JSON null.
  void Launch(std::vector<Notif> notifs, std::string_view remoteSection = "null") {
    // The doubled braces come out as single ones, giving for example {"local_notifications":
    // null}.
    SetRemoteDocument(fmt::format(R"({{"local_notifications": {}}})", remoteSection));
    StartServices<LocalNotificationsService>();
    Get<LocalNotificationsService>().AddNotificationScheduler([notifs = std::move(notifs)](std::vector<Notif>& list) {
      list.insert(list.end(), notifs.begin(), notifs.end());
    });
  }

  [[nodiscard]] std::filesystem::path File() const { return config.dataDir / "notifications.json"; }
  /// What the file holds, each as "intent|title|text|whole minutes from now".
  [[nodiscard]] std::vector<std::string> Schedule() const {
    // A missing file reads as an empty schedule. Rounding to whole minutes hides the moments that
    // pass between scheduling and reading, so 9.99 is shown as 10.
    std::vector<std::string> lines;
    for (const auto& entry :
         FromJsonText<StandInNotificationCentre::State>(Files::Read(File()).value_or("{}")).scheduled) {
      const auto milliseconds =
          static_cast<double>(entry.fireUnixMilliseconds - DateTime::UtcNow().ToUnixMilliseconds());
      lines.push_back(fmt::format("{}|{}|{}|{:.0f}", entry.intentData, entry.title, entry.text, milliseconds / 60'000));
      EXPECT_EQ(entry.channelId, "channel_id");
    }
    return lines;
  }
};

TEST_F(LocalNotifications, TheBackgroundGetsTheMergedScheduleAndComingBackCancelsIt) {
  // Fire times are stored in UTC but the fixed dates are local. Mixing them up would move the
  // ten-minute entry by two hours.
  platform.zoneOffset = std::chrono::hours(2);
  // The remote title replaces the old one while text and delay stay, and a fixed date ignores the
  // remote duration. The two entries without a callback share "default", where the later one wins.
  // Past, removed and incomplete entries drop out, and the rest is ordered by time.
  Launch({{3, TIME_UNITS::Days, "Old title", "Miss you", "later"},
          {1, TIME_UNITS::Hours, "", "Dropped", std::nullopt},
          {2, TIME_UNITS::Hours, "", "Nameless", std::nullopt},
          {DateTime::Now().AddMinutes(10), "Fixed", "Feeding time", "fixed"},
          {DateTime::Now().AddMinutes(-10), "Past", "Too late", "past"},
          {1, TIME_UNITS::Days, "Gone", "Removed", "gone"}},
         R"({"notificationsToAdd": [null, {"callbackData": "later", "title": "New title"},
               {"callbackData": "fixed", "duration": 9, "timeUnit": "Days"},
               {"callbackData": "sale", "duration": 30, "timeUnit": "minutes", "message": "Sale"},
               {"callbackData": "no unit", "duration": 30, "message": "Incomplete"},
               {"duration": 30, "timeUnit": "Minutes", "message": "No callback"}],
             "notificationsToRemove": [{"callbackData": "gone"}, {}]})");

  // The second trip must give the same schedule, so merging may not leave changes behind in its
  // sources.
  for (int trip = 0; trip < 2; ++trip) {
    GoToBackground();
    EXPECT_THAT(Schedule(), ElementsAre("fixed|Fixed|Feeding time|10", "sale|Vantoly|Sale|30",
                                        "default|Vantoly|Nameless|120", "later|New title|Miss you|4320"));
    ComeBack();
    EXPECT_THAT(Schedule(), IsEmpty());
  }
}

TEST_F(LocalNotifications, PastEntriesCountTowardsTheLimit) {
  // Without a remote section, entries with the same callback are not merged, so these count as
  // 500.
  std::vector<Notif> notifs(500, {1, TIME_UNITS::Hours, "", "", "soon"});
  notifs.emplace_back(DateTime::Now().AddDays(-1), "", "", "past");
  Launch(notifs);
  GoToBackground();
  // The past entry comes last in the list but still takes one of the 500 places and is then
  // dropped, which leaves 499.
  EXPECT_EQ(Schedule().size(), 499);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Too many notifications, only 500 allowed on Android (Had 501!)"));
}

TEST_F(LocalNotifications, NothingIsScheduledOrAskedWhenTheSettingsSaySo) {
  OverrideSettings("TarnicServices/UX/LocalNotifications",
                   R"({"AreNotificationsEnabled": false, "AskForPermissionOnStartup": false})");
  Launch({{1, TIME_UNITS::Hours, "", "", "soon"}});
  GoToBackground();
  EXPECT_THAT(Schedule(), IsEmpty());
  EXPECT_THAT(Slot<StandInNotificationCentre>().requestedPermissions, IsEmpty());
}

TEST_F(LocalNotifications, AnOpeningIsReportedOnce) {
  Launch({});
  std::vector<std::string> heard;
  LocalNotificationsSettings::Instance()->OnAppLaunchedFromNotification.Add(
      &Get<LocalNotificationsService>(), [&](const std::string& data) { heard.push_back(data); });
  GoToBackground();
  Slot<StandInNotificationCentre>().Open("0-2");
  ComeBack();
  // A second return must not report the same opening again.
  StayAway(5);
  RunFrames(3);

  EXPECT_THAT(heard, ElementsAre("0-2"));
  EXPECT_EQ(Recorded().Named("open_via_local_notif").size(), 1);
  EXPECT_EQ(Recorded().Last("open_via_local_notif").parameters["notif"], "0-2");
}

TEST_F(LocalNotifications, AQuitLeavesTheScheduleAndTheNextStartCancelsItAndSeesTheOpening) {
  Launch({{1, TIME_UNITS::Hours, "", "Come back", "soon"}});
  Restart();
  // Read before Relaunch, because the next start cancels the schedule.
  EXPECT_THAT(Schedule(), ElementsAre("soon|Vantoly|Come back|60"));

  Slot<StandInNotificationCentre>().Open("soon");
  Relaunch();
  RunFrames(3);
  EXPECT_THAT(Schedule(), IsEmpty());
  EXPECT_EQ(Recorded().Last("open_via_local_notif").parameters["notif"], "soon");
}

TEST_F(LocalNotifications, AScheduleThatCannotBeWrittenIsReportedOnceAndWrittenOnceItCanBe) {
  // A folder at the file's path makes each write fail, and three failed trips must log a single
  // error.
  Files::CreatePrivateFolder(File());
  Launch({{1, TIME_UNITS::Hours, "", "Come back", "soon"}});
  for (int trip = 0; trip < 3; ++trip) {
    GoToBackground();
    ComeBack();
  }
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("notifications.json")));

  std::filesystem::remove(File());
  GoToBackground();
  EXPECT_THAT(Schedule(), ElementsAre("soon|Vantoly|Come back|60"));
}

TEST_F(LocalNotifications, TheStaffCommandListsThemDespiteADamagedFileAndExistsOnce) {
  Files::CreatePrivateFolder(config.dataDir);
  // Cut off in the middle of the array, so it does not parse.
  Files::WriteAtomically(File(), R"({"scheduled": [)");
  Launch({{2, TIME_UNITS::Days, "Hi", "Hay", "hay"}});
  LocalNotificationCommands::ShowNotifs();
  EXPECT_EQ(log.Count("Show Local Notifications done: 1 notifications: \nnotif[0] Duration: 2, TimeUnit: Days, "
                      "Title: Hi, Message: Hay, CallbackData: hay, Fixed Date: False\n"),
            1);

  ResetAndStartAgain();
  // The second start must not leave two command objects in the scene.
  EXPECT_EQ(Engine::Scenes().FindAll<LocalNotificationCommands>().size(), 1);
}

}  // namespace
}  // namespace Tarnic::Notifications
