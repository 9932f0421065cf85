#include <thread>

#include "ads/mediation/applovin_provider.h"
#include "engine/core/time.h"
#include "sdk/mediation/audience_network.h"
#include "sdk/mediation/stand_in_mediation_sdk.h"
#include "support/ads/ads_test.h"

namespace Tarnic::ApplovinMax {
namespace {

using Sdk::AdFormat;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Optional;
using Behaviour = Sdk::StandInMediationSdk::Behaviour;
using Callback = Sdk::AdCallback::Kind;
using enum AD_STATUS;

class Mediation : public Testing::AdsTest {
 protected:
  // The ids are set in the constructor so that a test can still replace them before it starts the
  // services.
  Mediation() {
    SetAdUnits(R"({"androidRewardedVideoId": "r", "androidInterstitialVideoId": "i", "androidBannerId": "b"})");
  }

  void PrepareRuntime() override {
    AdsTest::PrepareRuntime();
    StandIn().onStart = onStart;
  }
  void SetAdUnits(std::string_view json) const { OverrideSettings("TarnicServices/Ads/ApplovinMAX", json); }
  void StartAndLoad() {
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    ASSERT_EQ((StartAcceptingAll<ApplovinProvider, ApplovinUserIdLinker>()), Outcome::INITIALIZED);
    RunSeconds(0.3);
    // Game time stands still from here on, as in a paused game, so the waits and buttons tested
    // later must not depend on the time scale.
    Time::SetScale(0);
  }
  // Waits before looking, since the ad screen and the lock may go a little later than the answer
  // to the caller.
  void ExpectNothingLeft() {
    RunSeconds(2.5);
    EXPECT_FALSE(IsAnyAdScreenUp());
    EXPECT_FALSE(IsAnalyticsLocked());
  }

  static Sdk::StandInMediationSdk& StandIn() { return Slot<Sdk::StandInMediationSdk>(); }
  static std::string Details() { return ResponseOf<ApplovinProvider>().Details().value_or(""); }

  Behaviour onStart = Behaviour::Succeed;
};

TEST_F(Mediation, AWatchedAdRewardsAndReportsItsRevenue) {
  StartAndLoad();
  const auto shown = Ads().ShowRewarded("X2_MONEY");
  RunSeconds(3.2);
  TapButton("CloseAd");

  EXPECT_EQ(Await(shown, 0.2), SUCCESS_REWARD);
  EXPECT_THAT(DisplayFunnel(), IsSupersetOf({"paid_display", "success_display", "got_reward_for_display"}));
  EXPECT_FLOAT_EQ(Recorded().Last("ad_paid").value, Sdk::StandInMediationSdk::kRevenue);
  auto closed = Recorded().Last("sdk_display_success").parameters;
  EXPECT_EQ(closed["ad_type"], "REWARDED");
  EXPECT_EQ(closed["provider_name"], "AppLovinMAX");
  EXPECT_EQ(closed["got_reward_callback"], "True");
  // Both events must carry the same funnel id, which ties the end of a display to the request that
  // began it.
  EXPECT_EQ(closed["funnel_id"], Recorded().Last("sdk_display_triggered").parameters["funnel_id"]);
  ExpectNothingLeft();
  // The ad just watched is used up, so being ready here means that another one was loaded without
  // being asked for.
  EXPECT_TRUE(Ads().IsAdReady(AD_TYPE::REWARDED));
}

TEST_F(Mediation, AnAdClosedEarlyWaitsForTheRewardThenGoesWithout) {
  StartAndLoad();
  const auto shown = Ads().ShowRewarded("Shop");
  RunSeconds(1);
  TapButton("CloseAd");
  // The ad closes before any reward came. The request is still open 2.7 seconds later and ends
  // within one more second, so the grace period for a late reward is between 2.7 and 3.7 seconds.
  // It then ends as SUCCESS, not as a failure.
  RunSeconds(2.7);
  EXPECT_FALSE(shown.IsDone());
  EXPECT_EQ(Await(shown, 1), SUCCESS);
  EXPECT_THAT(DisplayFunnel(), Contains("skipped_display"));
  ExpectNothingLeft();
}

TEST_F(Mediation, TwentyFiveSecondsEarnTheRewardWithoutItsCallback) {
  StartAndLoad();
  StandIn().onShow = Behaviour::StaySilent;
  // The first entry fixes the element type as a pair of double and status, from which the braced
  // second entry is built. With no reward callback, 24.5 seconds on screen give plain SUCCESS and
  // 25 seconds give SUCCESS_REWARD.
  for (const auto& [seconds, status] : {std::pair(24.5, SUCCESS), {25, SUCCESS_REWARD}}) {
    const auto shown = Ads().ShowRewarded("Shop");
    platform.Advance(seconds);
    StandIn().Call(AdFormat::Rewarded, Callback::Hidden);
    EXPECT_EQ(Await(shown), status);
    RunSeconds(0.5);
  }
}

using MediationThreads = Mediation;

// The alias gives tests that use real threads a suite name of their own on the same fixture.
TEST_F(MediationThreads, ALateRewardFromAnotherThreadCounts) {
  StartAndLoad();
  const auto shown = Ads().ShowRewarded("Shop");
  RunSeconds(1);
  TapButton("CloseAd");
  RunSeconds(1);
  std::thread network([&sdk = StandIn()] { sdk.Call(AdFormat::Rewarded, Callback::ReceivedReward); });
  RunFrames(2);
  network.join();
  EXPECT_EQ(Await(shown, 0.2), SUCCESS_REWARD);
}

TEST_F(Mediation, WhenTheSdkNeverCallsBackThePlayerCanTakeTheReward) {
  StartAndLoad();
  StandIn().onShow = Behaviour::StaySilent;
  const auto shown = Ads().ShowRewarded("Shop");
  RunSeconds(3);
  // The way out must not be offered too early: it is absent after 3 seconds and can be tapped
  // after 7.5.
  EXPECT_FALSE(CanTap("GetReward"));
  StandIn().loaded.insert(AdFormat::Rewarded);
  const auto overlapping = Ads().ShowRewarded("Shop");
  RunSeconds(4.5);
  TapButton("GetReward");

  EXPECT_EQ(Await(shown), SUCCESS_REWARD);
  // One tap answers both requests, so neither caller is left waiting.
  EXPECT_EQ(Await(overlapping), SUCCESS_REWARD);
  EXPECT_THAT(DisplayFunnel(), IsSupersetOf({"display_claim_reward_button_while_display",
                                             "get_reward_button_click_while_display", "forced_reward_for_display"}));
  EXPECT_EQ(Recorded().Last("got_reward_for_display_rewarded").parameters["placement"], "force_get_reward_loading");
  ExpectNothingLeft();
}

TEST_F(Mediation, AnExpiredAdIsLoadedAgainAndFailuresAreRetryable) {
  StartAndLoad();
  // Emptying the set makes the ad that was loaded at the start vanish, as an expired one would.
  // The show then has to load again first, and that load fails.
  StandIn().loaded.clear();
  StandIn().onLoad = Behaviour::Fail;
  EXPECT_EQ(Await(Ads().ShowRewarded("Shop")), FAILURE_RETRYABLE);
  EXPECT_THAT(DisplayFunnel(), Contains("failed_load_before_display"));
  EXPECT_EQ(Recorded().Last("failed_load_rewarded").parameters["error_code_name"], "NoFill");
  ExpectNothingLeft();

  // Now the load before the display works and the display itself fails. The status is the same as
  // before, and only the funnel events tell the two cases apart.
  StandIn().onLoad = Behaviour::Succeed;
  StandIn().onShow = Behaviour::Fail;
  EXPECT_EQ(Await(Ads().ShowRewarded("Shop")), FAILURE_RETRYABLE);
  EXPECT_THAT(DisplayFunnel(), IsSupersetOf({"success_load_before_display", "failed_display"}));
  auto failure = Recorded().Last("sdk_display_failed").parameters;
  EXPECT_EQ(failure["error_message"], "The ad could not be shown.");
  EXPECT_EQ(failure["ad_unit_identifier"], "r");
  ExpectNothingLeft();
}

TEST_F(Mediation, ABannerHoldsNoLockAndHidingItEndsItsDisplay) {
  StartAndLoad();
  const Owner listener;
  std::vector<std::string> heard;
  Ads::AdsService::OnBannerStarted().Add(&listener, [&](const std::string&) { heard.emplace_back("started"); });
  Ads::AdsService::OnBannerClosed().Add(&listener, [&](const AdResponse&) { heard.emplace_back("closed"); });

  // The task of a banner ends when the banner is hidden, not when it appears, which is why it is
  // awaited only after HideBanner.
  const auto shown = Ads().ShowBanner("Menu");
  RunFrames(3);
  EXPECT_TRUE(IsShown("MediationBanner"));
  EXPECT_FALSE(IsAnalyticsLocked());
  EXPECT_EQ(Await(Ads().HideBanner(), 0.2), SUCCESS);
  EXPECT_EQ(Await(shown, 0.2), SUCCESS);
  EXPECT_FALSE(IsShown("MediationBanner"));
  EXPECT_THAT(heard, ElementsAre("started", "closed"));
}

TEST_F(Mediation, TheSdkIsToldWhoPlaysAndWhatTheyConsentTo) {
  StartAndLoad();
  // These are references, so the checks below see each new value without fetching it again.
  const auto& options = Slot<Sdk::StandInAudienceNetworkSettings>().dataProcessingOptions;
  const auto& identity = Get<Identifier::IdentityManager>();
  EXPECT_EQ(Details(), "");
  EXPECT_THAT(StandIn().userIds, ElementsAre(identity.UserId().value() + "|" + identity.DeviceIdentifier().value() +
                                             "|" + Get<AppId::ApplicationIdService>().Version()));
  // Optional(IsEmpty()) asks for a list that was set and is empty. An option that was never set
  // would fail.
  EXPECT_THAT(options, Optional(IsEmpty()));
  EXPECT_THAT(StandIn().hasUserConsent, Optional(true));

  // Withdrawing this one consent changes both flags: limited data use is switched on and user
  // consent becomes false.
  Consents().FromDictionary({{"in_app_monetisation", 0}});
  EXPECT_THAT(options, Optional(ElementsAre("LDU")));
  EXPECT_THAT(StandIn().hasUserConsent, Optional(false));

  StandIn().consentDialogState = Sdk::MediationSdk::ConsentDialogState::DoesNotApply;
  Consents().SetConsentMode(GDPR::ConsentStorage::ConsentModeType::TcfV2);
  Consents().FromDictionary({{"fHczTMzX8", 1}});
  EXPECT_THAT(options, Optional(IsEmpty()));
  // The two flags are not simply opposites: here the processing options are empty again while user
  // consent stays false.
  EXPECT_THAT(StandIn().hasUserConsent, Optional(false));
}

TEST_F(Mediation, ASlowSdkLetsTheGameStartAndBringsAdsLater) {
  onStart = Behaviour::StaySilent;
  StartAndLoad();
  EXPECT_EQ(Details(), "SDK_INIT_TIMEOUT");
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("init Timed out")));
  // Result is read without waiting, so a request made before the SDK is up must be refused at
  // once.
  EXPECT_EQ(Ads().ShowRewarded("Shop").Result(), FAILURE_DEFINITE);

  // The late start has to load the ads by itself, as no one calls the provider again.
  StandIn().FinishStarting();
  RunSeconds(0.3);
  EXPECT_TRUE(Ads().IsAdReady(AD_TYPE::REWARDED));
}

TEST_F(Mediation, AnSdkThatStartsAfterAResetStillGetsItsPrivacyFlags) {
  onStart = Behaviour::StaySilent;
  StartAndLoad();
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("init Timed out")));
  Get<ApplovinProvider>().ResetService();
  StandIn().FinishStarting();
  RunFrames(2);
  // The flags must have been set to false, not left unset, even though the provider was reset
  // before the SDK came up. The reset still holds for the ads, which stay unavailable.
  EXPECT_THAT(StandIn().doNotSell, Optional(false));
  EXPECT_THAT(StandIn().isAgeRestricted, Optional(false));
  EXPECT_FALSE(Ads().IsAdServiceReady());
}

TEST_F(Mediation, WhatGoesWrongAtTheStartIsNamedInTheDetails) {
  onStart = Behaviour::Fail;
  // This replaces the fixture's ids as a whole, so the rewarded and interstitial ids are now
  // missing. A failed ad start still counts as SUCCESS, and the details list the missing ids
  // before the SDK's own error.
  SetAdUnits(R"({"androidBannerId": "b"})");
  StartAndLoad();
  EXPECT_EQ(StatusOf<ApplovinProvider>(), ServiceStatus::SUCCESS);
  EXPECT_EQ(Details(),
            "Interstitial Id is missing, Rewarded Id is missing, AppLovin MAX failed to initialize, we just won't "
            "display ads. The mediation SDK could not start.");
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("could not start")));
}

TEST_F(Mediation, AResetDuringAnAdAnswersItAndStartsAfresh) {
  StartAndLoad();
  StandIn().onShow = Behaviour::StaySilent;
  const auto shown = Ads().ShowRewarded("Shop");
  RunSeconds(3);
  EXPECT_EQ(ResetAndStartAgain(), Outcome::INITIALIZED);
  // The reset must answer the open request, or its caller would wait for an ad that no longer
  // exists.
  EXPECT_EQ(Await(shown), FAILURE_RETRYABLE);
  ExpectNothingLeft();
  EXPECT_TRUE(Ads().IsAdReady(AD_TYPE::REWARDED));
}

}  // namespace
}  // namespace Tarnic::ApplovinMax
