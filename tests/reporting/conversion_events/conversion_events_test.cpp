/*
 * Checks which conversion events go out as days pass, ads close, levels are reached and named
 * events are triggered. Sent lists the names from the recorded "sent_conversion_event" items in
 * order. A Relaunch starts that record afresh, while what has already been sent stays remembered,
 * so an empty list after the second Relaunch means nothing was repeated.
 */
#include <climits>

#include "ads/ads_service.h"
#include "ads/fake/fake_ads_provider.h"
#include "ads/screens/ad_screens.h"
#include "reporting/adjust/adjust_provider.h"
#include "reporting/conversion_events/conversion_events_service.h"
#include "reporting/tarnalytics/tarnalytics_provider.h"
#include "support/tracking/tracking_test.h"

namespace Tarnic::ConversionEvents {
namespace {

using Ads::AD_STATUS;
using Ads::AdsService;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Conversions : public Testing::TrackingTest {
 protected:
  Conversions() { AddServices<AdsService, Ads::FakeAdsProvider, ConversionEventsService>(); }
  void PrepareRuntime() override { Ads::RegisterAdTemplates(); }

  static auto& Service() { return Get<ConversionEventsService>(); }
  static std::vector<std::string> Sent() {
    std::vector<std::string> names;
    for (auto& event : Recorded().Named("sent_conversion_event")) names.push_back(event.parameters["event_name"]);
    return names;
  }
};

TEST_F(Conversions, DaysAreCaughtUpAndSentOnce) {
  StartServices();
  EXPECT_THAT(Sent(), IsEmpty());
  // Both thresholds passed by day three, 1 and 3, are sent by the one start that follows, lowest
  // first.
  PlayFor(3 * 86'400);
  Relaunch();
  RunFrames();
  EXPECT_THAT(Sent(), ElementsAre("Days retention_1", "Days retention_3"));
  EXPECT_EQ(Recorded().Last("sent_conversion_event").parameters["adjust_event_token"], "example-day-3");
  Relaunch();
  RunFrames();
  EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Conversions, CountRewardsEarnedAndInterstitialsShown) {
  StartServices();
  // Ads are counted after a second start, so a subscription left over from the first would double
  // the counts to 2 and 4.
  ResetAndStartAgain();
  for (const AD_STATUS status : {AD_STATUS::SUCCESS, AD_STATUS::FAILURE_RETRYABLE, AD_STATUS::SUCCESS_REWARD}) {
    AdsService::TriggerOnRewardedClosed("here", {.status = status});
    AdsService::TriggerOnInterstitialClosed("here", {.status = status});
  }
  EXPECT_EQ(Store().GetInt("Adjust_rewardedSeenKey"), 1);
  EXPECT_EQ(Store().GetInt("Adjust_interstitialSeenKey"), 2);
  EXPECT_THAT(Sent(), testing::Contains("RV seen_1"));
}

TEST_F(Conversions, ThresholdsGoInOrderEachOnceAndNamedEventsEveryTime) {
  // The top threshold is listed first, yet sending follows the numbers. The entry without an
  // EventName gets the default name "level reached_2", its twin at the same threshold is not sent,
  // and neither is the entry that has just an iOSKey. The first "pets" block has no events, so
  // pets_1 comes from the second.
  OverrideSettings("TarnicServices/Analytics/ConversionEvents", R"({
      "LevelsReached": [{"Threshold": 2147483647, "AndroidKey": "k", "EventName": "top"}, {"Threshold": 2, "AndroidKey": "k"},
                        {"Threshold": 2, "AndroidKey": "k", "EventName": "twin"}, {"Threshold": 3, "iOSKey": "k"}],
      "CustomEvents": [{"Name": "Fed", "AndroidKey": "k"}],
      "CustomThresholdEvents": [{"Context": "pets"}, {"Context": "pets", "Events": [{"Threshold": 1, "AndroidKey": "k"}]}]})");
  StartServices();
  // INT_MAX equals the top threshold, so reaching a threshold exactly counts; the later 1 and
  // INT_MAX send nothing new.
  for (const int level : {INT_MAX, 1, INT_MAX}) Service().TriggerLevelReached(level);
  // "fed" and the empty name match nothing and, unlike the unknown context "pests", log no error.
  for (const char* name : {"Fed", "fed", "", "Fed"}) Service().TriggerCustomByName(name);
  for (const char* context : {"pets", "pests", "pets"}) Service().TriggerCustomerThresholdEvent(context, 5);

  EXPECT_THAT(Sent(), ElementsAre("level reached_2", "top", "Fed", "Fed", "pets_1"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("context pests but it was not found")));
}

TEST_F(Conversions, EveryReportingServiceFailsCleanlyWithoutItsSettings) {
  const std::filesystem::path assets = folder.Path() / "stripped";
  create_directories(assets);
  // A copy in the test's own folder, so removing files leaves the shared settings alone.
  copy(ShareDirectory() / "assets/settings", assets / "settings", std::filesystem::copy_options::recursive);
  for (const char* file : {"Adjust.json", "ConversionEvents.json", "PubSub.json", "Tarnalytics.json"}) {
    remove(assets / "settings/TarnicServices/Analytics" / file);
  }
  config.assetDirs = {assets};
  AddServices<GDPR::ConsentStorage, Analytics::AdjustProvider, Tarnalytics::TarnalyticsProvider>();
  Relaunch();

  EXPECT_EQ(ResponseOf<ConversionEventsService>().Details(), "The settings asset ConversionEvents is missing.");
  EXPECT_EQ(ResponseOf<Analytics::AdjustProvider>().Details(), "The settings asset Adjust is missing.");
  EXPECT_EQ(ResponseOf<Tarnalytics::TarnalyticsProvider>().Details(), "The settings asset Tarnalytics is missing.");
  (void)log.TakeErrors();
  RunSeconds(4);
}

}  // namespace
}  // namespace Tarnic::ConversionEvents
