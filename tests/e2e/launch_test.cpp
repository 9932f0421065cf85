/*
 * Takes the whole game through its start: a plain one, one with damaged data, one with the consent
 * form, a slow one, one that fails and is retried, and one that is quit halfway. Settings
 * overrides made before Launch choose the services and their trouble. Afterwards a scripted player
 * reacts to the screen, while the recorded analytics, the opened mail links and the active scene
 * show how the start went.
 */
#include <fmt/format.h>

#include "analytics/analytics_service.h"
#include "engine/data/text.h"
#include "engine/io/data_folder.h"
#include "engine/scene/scene_manager.h"
#include "framework/services/services_initializer_settings.h"
#include "framework/services/services_manager.h"
#include "identity/identity_manager.h"
#include "playtest/targets.h"
#include "storage/data_cache_local.h"
#include "support/e2e/game_test.h"
#include "support/engine/loopback_server.h"

namespace Vantoly {
namespace {

using Tarnic::Analytics::AnalyticsService;
using Tarnic::DataCacheLocalNS::DataCacheLocal;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

class GameLaunchTest : public Testing::GameTest {
 protected:
  /// Leaves out the services that would ask the player something, or fail for want of a back end.
  void ListOnlyTheCoreServices(bool failIfOneServiceFails) const {
    // The text passes through fmt, so doubled braces stand for single ones and the lone pair takes
    // the flag as true or false.
    OverrideSettings("TarnicServices/Core/ServicesManager", fmt::format(R"({{
        "failIfOneServiceFails": {},
        "registeredServices": [
          "Tarnic.Threading.MainThreadExecutor", "Tarnic.DataCacheLocalNS.DataCacheLocal",
          "Tarnic.Analytics.AnalyticsService", "Tarnic.AppId.ApplicationIdService",
          "Tarnic.SharedData.SharedDataService", "Tarnic.Identifier.IdentityManager",
          "Tarnic.DateUtilities.OnlineDateService", "Tarnic.Scenes.ScenesService"]}})",
                                                                        failIfOneServiceFails));
  }
  void MakeTheClockSlow() const {
    OverrideSettings("TarnicServices/Core/OnlineDate",
                     R"({"_debugState": "WAITING_FOR_CLOCK", "_updateClockTimeout": 8})");
  }

  /// The hub holds its events until the start-up has ended, so nothing is missed by waiting for it.
  void ListenToAnalytics() {
    // The service does not exist right after a launch, so subscribing has to wait for it.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(TryGetService<AnalyticsService>()); }));
    GetService<AnalyticsService>()->OnEvent.Add(&Runtime::Current(),
                                                [this](const auto& event) { events.push_back(event.Key()); });
  }

  // Relaunching does not clear this list, so counts cover the whole test and not just the latest
  // launch.
  std::vector<std::string> events;
};

TEST_F(GameLaunchTest, APlainStartWithoutANetworkReachesTheParkAndLogsNoError) {
  Launch();
  ListenToAnalytics();
  Play("until 2_MainScene\nuntil Park");

  for (const std::string& name : *ServicesInitializerSettings::Instance()->registeredServices) {
    const ServiceWrapper* service = ServicesManager::Instance().FindWrapper(name);  // a misspelt one is skipped quietly
    EXPECT_TRUE(service && service->Status() == ServiceStatus::SUCCESS) << name;
  }
  // Exactly once, so a repeated completion fails as well.
  EXPECT_THAT(events, Contains("services_initialization_complete").Times(1));
  EXPECT_THAT(events, Contains("loading_complete").Times(1));
  EXPECT_THAT(Play("tappable"), testing::Not(HasSubstr("Support")));
}

TEST_F(GameLaunchTest, DamagedPricesEndTheRunAtOnce) {
  folder.Write("assets/economy/prices.json", "{");
  // The launch is wrapped in a lambda because the matcher has to call it to catch the exception.
  EXPECT_THAT([this] { Launch(); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("prices.json")));
}

TEST_F(GameLaunchTest, AFirstLaunchPlaysTheLogoBeforeItAsksForConsent) {
  acceptsConsent = false;
  Launch();
  ASSERT_TRUE(RunUntil([] { return Scenes().FindObject("ConsentAcceptAll") != nullptr; }));
  Play("wait 0.5");
  ASSERT_TRUE(Scenes().FindObject("StudioLogo"));
  // The form's button already exists at this point, but nothing can be tapped while the logo is
  // showing.
  EXPECT_EQ(Play("tappable"), "[]\n");

  Play("until ConsentAcceptAll 2");
  EXPECT_FALSE(Scenes().FindObject("StudioLogo"));
}

TEST_F(GameLaunchTest, AFirstStartOffersNoSupportForTheTimeThePlayerTakesOverTheConsentForm) {
  acceptsConsent = false;
  Launch();
  Play("until ConsentAcceptAll\nwait 12\ntap ConsentAcceptAll");
  // Waits for either outcome, so that an unwanted support button ends the wait at once and the
  // next line reports it.
  ASSERT_TRUE(RunUntil(
      [] { return Scenes().ActiveScene().Name() == "2_MainScene" || Playtest::FindTarget("TimeoutSupport"); }));
  EXPECT_EQ(Scenes().ActiveScene().Name(), "2_MainScene");
}

TEST_F(GameLaunchTest, ASlowStartOffersAMailThatSaysWhoIsWaitingForWhat) {
  ListOnlyTheCoreServices(false);
  MakeTheClockSlow();
  Launch();
  ListenToAnalytics();
  // Stops shortly before support is offered: nothing can be tapped yet, and the button has to
  // appear within the next second.
  Play("wait 6.5");
  // Set before the button is tapped, so that the mail can name the player.
  GetService<Tarnic::Identifier::IdentityManager>()->SetUserId("player-7");
  EXPECT_EQ(Play("tappable"), "[]\n");

  Play("until TimeoutSupport 1\ntap TimeoutSupport\nuntil 2_MainScene");
  ASSERT_EQ(platform.openedUrls.size(), 1U);
  // Nothing has failed, so the part about errors is empty and the clock service is listed as
  // pending.
  EXPECT_THAT(Text::UnescapeUrl(platform.openedUrls[0]),
              AllOf(HasSubstr("\n\tUser Id: player-7\n\tDevice Id: " + DataFolder::Instance().DeviceId()),
                    HasSubstr("\n\nError found:\n\n\nPending services : \nTarnic.DateUtilities.OnlineDateService")));
  EXPECT_THAT(events, testing::IsSupersetOf({"requested_support", "service_initialization_warning"}));
}

TEST_F(GameLaunchTest, AFailedStartSucceedsOnARetryOnceTheServerIsBack) {
  Testing::LoopbackServer server;
  // With this flag on, the failure of the clock service is enough to fail the start.
  ListOnlyTheCoreServices(true);
  OverrideSettings(
      "TarnicServices/Core/OnlineDate",
      fmt::format(R"({{"onlineCheckUrl": "{}", "_forceOnlineSyncOnFirstSession": true}})", server.Url("/")));
  Launch();
  ListenToAnalytics();
  player.WaitAndTap("FailureSupport");
  EXPECT_THAT(Text::UnescapeUrl(platform.openedUrls.at(0)),
              HasSubstr("Failed services : \nTarnic.DateUtilities.OnlineDateService"));
  EXPECT_THAT(log.TakeErrors(), testing::Each(HasSubstr("OnlineDateService")));

  // Until now the server had no reply for this path. The Date header gives the service the time it
  // needs, so the retry can succeed.
  server.Reply("/", {.headers = {{"Date", DateTime::UtcNow().ToHttpDate()}}});
  Play("tap Retry\nuntil 2_MainScene\nwait 0.2");
  EXPECT_THAT(events,
              testing::IsSupersetOf({"service_initialization_failure", "services_manager_reset", "loading_complete"}));
}

TEST_F(GameLaunchTest, ValuesAndPendingAnalyticsSurviveAQuitDuringTheStart) {
  ListOnlyTheCoreServices(false);
  MakeTheClockSlow();
  Launch();
  ListenToAnalytics();
  GetService<DataCacheLocal>()->SetInt("Tickets", 12);
  GetService<DataCacheLocal>()->SetStringInFile("Diary", "Fed the zebras.");
  Play("until TimeoutSupport\ntap TimeoutSupport");
  // The start has not ended, so the hub still holds the support event. Quitting now means it has
  // to be kept for the next launch.
  EXPECT_THAT(events, testing::IsEmpty());

  // The first restart delivers the held event and the second must not repeat it. The list spans
  // both, so a second delivery would raise the count to 2.
  for (int restart = 0; restart < 2; ++restart) {
    Relaunch();
    ListenToAnalytics();
    Play("until 2_MainScene");
    EXPECT_EQ(GetService<DataCacheLocal>()->GetInt("Tickets"), 12);
    EXPECT_EQ(GetService<DataCacheLocal>()->GetStringFromFile("Diary"), "Fed the zebras.");
    EXPECT_THAT(events, Contains("requested_support").Times(1));
  }
}

}  // namespace
}  // namespace Vantoly
