/*
 * Plays whole ad displays against the fake provider, whose ads are real screens with a counter and
 * a close button. A test starts the services, lets the first loads finish, requests an ad, runs
 * simulated seconds and taps, then awaits the status and reads the recorded funnel events. The
 * fake ad's view takes three seconds to complete, so times such as 2.8 and 3.2 lie just before and
 * just after that point. Several tests end by checking that no ad screen and no analytics lock is
 * left.
 */
#include "ads/fake/fake_ads_provider.h"
#include "ads/screens/waiting_for_reward_screen_script.h"
#include "engine/core/time.h"
#include "engine/ui/visuals/label.h"
#include "support/ads/ads_test.h"

namespace Tarnic::Ads {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using enum AD_STATUS;

// Common start for the tests below. Settings have to be overridden before StartAndLoad, as the
// provider and the service take them in at their start.
class FakeAds : public Testing::AdsTest {
 protected:
  void StartAndLoad() {
    ASSERT_EQ(StartAcceptingAll<FakeAdsProvider>(), Outcome::INITIALIZED);
    // Long enough for the first loads, so that a request made afterwards finds its ad ready.
    RunSeconds(1.3);
    // With the game's time stopped, counters and timeouts of the ads have to run on unscaled time,
    // or the tests would hang on the first ad.
    Time::SetScale(0);  // as the game has it during an ad
  }
  void SetFakeSettings(std::string_view json) const {
    OverrideSettings("TarnicServices/Ads/FakeAdsProviderSettings", json);
  }
};

TEST_F(FakeAds, AWatchedAdRewardsReportsItsFunnelAndLeavesNothingBehind) {
  StartAndLoad();
  EXPECT_TRUE(Ads().IsAdReady(AD_TYPE::REWARDED));
  const Owner listener;
  std::vector<std::string> heard;
  AdsService::OnRewardedStarted().Add(&listener, [&](const std::string& location) { heard.push_back(location); });
  AdsService::OnRewardedClosed().Add(
      &listener, [&](const std::string&, const AdResponse& response) { heard.push_back(EnumName(response.status)); });

  const auto shown = Ads().ShowRewarded("X2_MONEY", [&] { heard.emplace_back("callback"); }, {}, {{"level", 7}});
  RunSeconds(0.5);
  EXPECT_EQ(TextOf("DisplayText"), "This is a Rewarded");
  EXPECT_EQ(TextOf("Counter"), "3");
  EXPECT_FALSE(IsShown("RewardEarned"));
  // Brings the view to 3.2 seconds, past the end of the countdown: the reward sign takes the
  // counter's place.
  RunSeconds(2.7);
  EXPECT_TRUE(IsShown("RewardEarned"));
  EXPECT_FALSE(IsShown("Counter"));
  TapButton("CloseAd");

  EXPECT_EQ(Await(shown), SUCCESS_REWARD);
  // The ad has been used up; 1.5 seconds later its successor has loaded.
  EXPECT_FALSE(Ads().IsAdReady(AD_TYPE::REWARDED));
  RunSeconds(1.5);
  EXPECT_TRUE(Ads().IsAdReady(AD_TYPE::REWARDED));
  // Listeners hear the start and the close before the caller's reward callback runs.
  EXPECT_THAT(heard, ElementsAre("X2_MONEY", "SUCCESS_REWARD", "callback"));
  // The waiting screen joins at about two seconds, while the ad is still open, so its event comes
  // before the success.
  EXPECT_THAT(DisplayFunnel(), ElementsAre("request_display", "should_display", "ready_display", "start_display",
                                           "display_waiting_for_reward_popup_while_display", "success_display",
                                           "got_reward_for_display", "close_waiting_reward_popup_for_display"));
  auto last = Recorded().Last("close_waiting_reward_popup_for_display_rewarded").parameters;
  // One id ties the first event of a display to its last, and the caller's "level" travels along
  // as text.
  EXPECT_EQ(last["funnel_id"], Recorded().Last("request_display_rewarded").parameters["funnel_id"]);
  EXPECT_EQ(last["location"], "X2_MONEY");
  EXPECT_EQ(last["level"], "7");
  EXPECT_EQ(last["status"], "SUCCESS_REWARD");
  // 0.5 + 2.7 seconds of viewing plus a few frames.
  EXPECT_NEAR(std::stof(last["duration"]), 3.3, 0.2);
  EXPECT_FALSE(IsAnyAdScreenUp());
  EXPECT_FALSE(IsAnalyticsLocked());
}

TEST_F(FakeAds, HowItIsClosedDecidesTheStatus) {
  // Closing before three seconds still ends in SUCCESS but without the reward, even at 2.8. The
  // last case watches to the end and then has the ad report a failure.
  const struct {
    double watchedSeconds;
    bool succeeds;
    AD_STATUS status;
    const char* event;
  } cases[] = {{0.5, true, SUCCESS, "skipped_display"},
               {2.8, true, SUCCESS, "skipped_display"},
               {3.2, false, FAILURE_DEFINITE, "failed_display"}};
  StartAndLoad();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.watchedSeconds);
    // The funnel is read per case, so the events of the one before must go.
    Recorded().events.clear();
    // None of these endings earns the reward, so the callback must stay silent.
    const auto shown = Ads().ShowRewarded("Shop", [] { ADD_FAILURE() << "rewarded"; });
    RunSeconds(c.watchedSeconds);
    if (!c.succeeds) TapButton("AdSucceeds");
    TapButton("CloseAd");
    EXPECT_EQ(Await(shown), c.status);
    // The first case closes at 0.5 seconds, and its waiting screen is still to come at two. The
    // pause covers that, and the load of the next case's ad.
    RunSeconds(2.5);
    EXPECT_THAT(DisplayFunnel(), Contains(c.event));
    // Also an ad that ended early brings the waiting screen, two seconds after its start, for a frame.
    EXPECT_THAT(DisplayFunnel(), IsSupersetOf({"display_waiting_for_reward_popup_while_display",
                                               "close_waiting_reward_popup_for_display"}));
    EXPECT_FALSE(IsAnyAdScreenUp());
  }
}

TEST_F(FakeAds, SuccessesAreCountedForLife) {
  StartAndLoad();
  for (const int count : {1, 2}) {
    const auto shown = Ads().ShowRewarded("Shop");
    RunSeconds(0.2);
    // Closed after 0.2 seconds, the ad earns no reward but still counts as a success.
    TapButton("CloseAd");
    Await(shown);
    EXPECT_EQ(Recorded().Last("success_display_rewarded").value, count);
    EXPECT_EQ(Recorded().userProperties["rewarded_count"], std::to_string(count));
    // The second round expects 2, so the count has to survive the relaunch.
    Relaunch();
  }
}

TEST_F(FakeAds, ARequestWithinTwoSecondsSharesTheOneBeforeAndALaterOneSharesItsView) {
  StartAndLoad();
  const auto first = Ads().ShowRewarded("A");
  RunSeconds(1.5);
  // 1.5 seconds after the first, so it is taken for a repeated tap: it gets the first one's answer
  // and is recorded as spam instead of as a request.
  const auto spam = Ads().ShowRewarded("B");
  auto spamming = Recorded().Last("spamming_display_rewarded").parameters;
  EXPECT_EQ(spamming["nb_spams"], "1");
  EXPECT_EQ(spamming["duration"], "-1");
  RunSeconds(1);
  // 2.5 seconds after the first, so it is a request of its own but joins the ad already open. That
  // makes two request events for three calls.
  const auto later = Ads().ShowRewarded("C");
  // The ad has now been open for 3.5 seconds, enough for the reward that the three callers share.
  RunSeconds(1);
  TapButton("CloseAd");

  for (const auto& shown : {first, spam, later}) EXPECT_EQ(Await(shown), SUCCESS_REWARD);
  EXPECT_EQ(Recorded().Named("request_display_rewarded").size(), 2);
  RunSeconds(2);
  EXPECT_FALSE(IsAnyAdScreenUp());
}

TEST_F(FakeAds, AnAdLeftOpenCoversTheWaitingScreenAndHoldsTheAnalyticsLock) {
  StartAndLoad();
  const auto shown = Ads().ShowRewarded("Shop");
  RunSeconds(10);
  EXPECT_TRUE(IsShown("GetReward"));
  // The waiting screen is up, but the ad lies over it and takes the taps, so the player cannot
  // collect before closing the ad.
  EXPECT_FALSE(CanTap("GetReward"));
  EXPECT_TRUE(IsAnalyticsLocked());

  TapButton("CloseAd");
  EXPECT_EQ(Await(shown), SUCCESS_REWARD);
  // What the lock held back has to arrive after the close, and just once.
  EXPECT_EQ(Recorded().Named("probe").size(), 1);
}

TEST_F(FakeAds, AnAdThatDoesNotLoadTimesOutBehindTheLoadingScreen) {
  SetFakeSettings(R"({"rewardedAvailable": false})");
  StartAndLoad();
  EXPECT_FALSE(Ads().HasRewarded());
  const auto first = Ads().ShowRewarded("Shop");
  RunSeconds(0.2);
  // The screen is there from the start but invisible, so a quick load does not make it flash; by
  // 2.5 seconds it is fully shown.
  EXPECT_EQ(Shown("AdLoadingScreen").Get<CanvasGroup>()->Alpha(), 0);
  RunSeconds(2.3);
  EXPECT_EQ(Shown("AdLoadingScreen").Get<CanvasGroup>()->Alpha(), 1);
  EXPECT_THAT(DisplayFunnel(), ElementsAre("request_display", "should_display", "start_load_before_display"));
  // Too late to count as a repeated tap, and made while the first is still waiting for its load.
  // Both have to end, and neither may claim a success.
  const auto overlapping = Ads().ShowRewarded("Shop");

  EXPECT_FALSE(IsSuccess(Await(first)));
  EXPECT_FALSE(IsSuccess(Await(overlapping)));
  RunSeconds(2.5);
  EXPECT_FALSE(IsAnyAdScreenUp());

  EXPECT_EQ(Await(Ads().ShowRewarded("Shop")), FAILURE_RETRYABLE);
  EXPECT_EQ(Recorded().Last("failed_load_before_display_rewarded").parameters["error"], "Timed Out");
}

TEST_F(FakeAds, AnInterstitialCannotBeClosedUntilItsTimeIsUp) {
  // Lifts the pacing, which would refuse an interstitial this soon after the start.
  SetAdsSettings(R"("timeBeforeFirstAd": 0, "timeBetweenAds": 0)");
  platform.screen = ScreenFacts::OfSize({960, 540});
  StartAndLoad();
  const auto shown = Ads().ShowInterstitialAfterWonGame("Level");
  RunSeconds(2.8);
  EXPECT_EQ(TextOf("DisplayText"), "This is an Interstitial");
  // Unlike a rewarded ad, which can be closed early, this one holds its button back until three
  // seconds have passed.
  EXPECT_FALSE(CanTap("CloseAd"));
  RunSeconds(0.4);
  TapButton("CloseAd");

  EXPECT_EQ(Await(shown), SUCCESS);
  auto request = Recorded().Last("request_display_interstitial").parameters;
  // The won game that triggered the request is already counted in its event; the display then sets
  // the count back to 0.
  EXPECT_EQ(request["won_count"], "1");
  EXPECT_EQ(request["last_game_won"], "True");
  EXPECT_EQ(Ads().WonGamesCount(), 0);
}

TEST_F(FakeAds, AnInterstitialIsAnnouncedOnlyWhenShownAndARefusalStillCostsItsLoad) {
  StartAndLoad();
  const Owner listener;
  std::vector<std::string> heard;
  AdsService::OnInterstitialStarted().Add(&listener, [&](const std::string& location) { heard.push_back(location); });
  AdsService::OnInterstitialClosed().Add(&listener, [&](const std::string& location, const AdResponse& response) {
    heard.push_back(location + " " + EnumName(response.status));
  });
  EXPECT_TRUE(Ads().IsAdReady(AD_TYPE::INTERSTITIAL));

  // Refused by the default 30 seconds before a first ad. The loaded ad is dropped all the same, so
  // the next one has to load again.
  EXPECT_EQ(Await(Ads().ShowInterstitialWithTimerConditionOnly("Early")), FAILURE_RETRYABLE);
  EXPECT_FALSE(Ads().IsAdReady(AD_TYPE::INTERSTITIAL));
  RunSeconds(0.5);
  EXPECT_FALSE(Ads().IsAdReady(AD_TYPE::INTERSTITIAL));  // until the reload has asked the provider again
  RunSeconds(1);
  EXPECT_TRUE(Ads().IsAdReady(AD_TYPE::INTERSTITIAL));

  // Together with the seconds already run this passes the 30, so the same kind of request now goes
  // through.
  platform.Advance(30);
  const auto shown = Ads().ShowInterstitialWithTimerConditionOnly("Level");
  RunSeconds(3.2);
  TapButton("CloseAd");
  EXPECT_EQ(Await(shown), SUCCESS);
  // Nothing was heard of "Early", since a refused request opens no ad.
  EXPECT_THAT(heard, ElementsAre("Level", "Level SUCCESS"));
  // The first "request_display" is the refused one, which went no further.
  EXPECT_THAT(DisplayFunnel("interstitial"), ElementsAre("request_display", "request_display", "should_display",
                                                         "ready_display", "start_display", "success_display"));
}

TEST_F(FakeAds, TheBannerShowsAtItsPlaceUntilItIsHidden) {
  SetAdsSettings(R"("bannerPosition": "TOP")");
  // Leaves a gap above the safe area, so a banner placed by the screen's edge instead would fail
  // the check.
  platform.screen.safeArea.max.y = 920;
  StartAndLoad();
  EXPECT_EQ(Await(Ads().ShowBanner("Menu")), SUCCESS);
  RunFrames(2);
  const Rect bounds = Shown("Banner").Get<UiRect>()->ScreenBounds();
  EXPECT_NEAR(bounds.max.y, 920, 0.5);
  // The banner hangs down from the top of the safe area: 84 high, from 836 to 920.
  EXPECT_NEAR(bounds.min.y, 920 - 84, 0.5);

  EXPECT_EQ(Await(Ads().HideBanner()), SUCCESS);
  RunFrames();
  EXPECT_FALSE(IsShown("Banner"));
}

TEST_F(FakeAds, AResetEndsTheDisplayAndTheLoadLoops) {
  SetFakeSettings(R"({"interstitialAvailable": false})");
  SetAdsSettings(R"("timeBeforeFirstAd": 0, "timeBetweenAds": 0)");
  StartAndLoad();
  Await(Ads().ShowInterstitial("Level"));  // leaves a loop that can never succeed
  const auto shown = Ads().ShowRewarded("Shop");
  // Past two seconds, so the reset finds both the ad and its waiting screen up.
  RunSeconds(2.5);

  EXPECT_EQ(ResetAndStartAgain(), Outcome::INITIALIZED);
  // The request from before the reset must still be answered, or its caller would wait forever.
  EXPECT_EQ(Await(shown), FAILURE_RETRYABLE);
  Recorded().events.clear();
  // Gives a load loop that outlived the reset time to show itself. The events were cleared first,
  // so retries from before cannot count.
  RunSeconds(20);
  EXPECT_THAT(Recorded().Named("retry_load_interstitial"), IsEmpty());
  EXPECT_FALSE(IsAnyAdScreenUp());
  EXPECT_FALSE(IsAnalyticsLocked());
  EXPECT_TRUE(Ads().IsAdReady(AD_TYPE::REWARDED));

  Ads().ShowRewarded("Shop").Forget();
  RunSeconds(2.5);  // the quit finds an ad open too
}

TEST_F(FakeAds, AViewThatCouldNeverBeClosedIsNotLeftOverTheGame) {
  // This view exists but is not a fake ad, so the provider starts and the mistake shows at the
  // display. It has to take the view down again, as the player would have no way to close it.
  SetFakeSettings(R"({"fullScreenView": "AdLoadingScreen"})");
  StartAndLoad();
  EXPECT_EQ(Await(Ads().ShowRewarded("Shop")), FAILURE_DEFINITE);
  RunSeconds(2.5);
  EXPECT_FALSE(IsShown("FakeFullScreenAd"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("is not a fake ad")));
}

TEST_F(FakeAds, AMissingViewFailsTheProvider) {
  SetFakeSettings(R"({"fullScreenView": "Nothing"})");
  StartAcceptingAll<FakeAdsProvider>();
  // A view that cannot be found stops the provider at its start, so the request below is refused
  // at once with no display attempted.
  EXPECT_EQ(StatusOf<FakeAdsProvider>(), ServiceStatus::FAILURE);
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("NO ADS MOCKUP FOUND")));
  EXPECT_FALSE(Ads().IsAdReady(AD_TYPE::REWARDED));
  EXPECT_EQ(Ads().ShowRewarded("Shop").Result(), FAILURE_DEFINITE);
}

}  // namespace
}  // namespace Tarnic::Ads
