/*
 * Checks the ads service from its configuration to its screens: device tier, remote settings,
 * start failures, retries, interstitial pacing and the space left for a banner. A typical test
 * writes settings or a remote document first, starts the services with a provider, moves the
 * simulated platform's time on, and then reads statuses, recorded analytics events and logged
 * errors. Settings have to be in place before the start that should read them. FakeAdsProvider
 * serves the normal paths, and ThrowingProvider the ones where the provider's own code fails.
 */
#include "ads/device_tier.h"
#include "ads/fake/fake_ads_provider.h"
#include "ads/mechanisms/interstitial_type_mechanism.h"
#include "ads/screens/banner_safe_area_container.h"
#include "ads/screens/safe_area_canvas.h"
#include "presentation/theme/theme.h"
#include "support/ads/ads_test.h"

namespace Tarnic::Ads {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using enum AD_STATUS;

/// Throws from every load, display and hide.
class ThrowingProvider final : public AbstractAdsProvider, public IService {
 public:
  [[nodiscard]] bool IsReady() const override { return true; }
  [[nodiscard]] bool IsInterstitialReady() const override { return isLoaded; }
  [[nodiscard]] bool IsRewardedReady() const override { return isLoaded; }
  [[nodiscard]] bool IsBannerReady() const override { return isLoaded; }
  [[nodiscard]] bool IsInterstitialIdSetup() const override { return false; }
  // Rewarded is the one format whose id counts as set up, and it is the one whose load events the
  // retry test reads.
  [[nodiscard]] bool IsRewardedIdSetup() const override { return true; }
  [[nodiscard]] bool IsBannerIdSetup() const override { return false; }
  Task<AdResponse> LoadInterstitial() override { return Throw(); }
  Task<AdResponse> LoadRewarded() override { return Throw(); }
  Task<AdResponse> LoadBanner() override { return Throw(); }
  Task<AdResponse> DisplayInterstitial() override { return Throw(); }
  Task<AdResponse> DisplayRewarded() override { return Throw(); }
  Task<AdResponse> DisplayBanner() override { return Throw(); }
  Task<AdResponse> HideBanner() override { return Throw(); }
  AbstractAdMechanism& GetAdMechanism(AD_TYPE /*adType*/) override { return mechanism; }

  Task<ServiceInitializationResponse> AsyncInit() override {
    // The provider hands itself to the service during its own start, and reports success after the
    // service has taken it.
    co_await GetService<AdsService>()->DefineAdProvider(*this);
    co_return ServiceInitializationResponse::Success;
  }
  void ResetService() override {}

  // While false, a request has to go through a load, which throws. A test sets it to true to get
  // as far as the display calls.
  bool isLoaded = false;
  // Shared by the three formats, so one look at its OnAdPaid shows whether a display of whichever
  // kind left a handler behind.
  EditorAdMechanism mechanism;

 private:
  // Not a coroutine, so the exception leaves the call itself and no task is ever returned. The
  // service has to guard the call as well as the await.
  static Task<AdResponse> Throw() { throw std::runtime_error("Out of order."); }
};

using AdsServiceTest = Testing::AdsTest;

TEST(DeviceTier, GoesByMemoryAndApiLevel) {
  // The cases sit on both sides of the limits. Without a usable API level 1499 MB is low and 1500
  // is not; with API-29 the step lies between 1999 and 2000, and API-23 is low even with 4000. The
  // "-9" of the Linux version must not pass for a level, nor does "API-23" count when text follows
  // it.
  const struct {
    int megabytes;
    const char* system;
    bool isLowTier;
  } cases[] = {{1499, "Linux", true},
               {1500, "Linux 6.1-9", false},
               {4000, "Android OS 6 / API-23", true},
               {1999, "Android OS 10 / API-29", true},
               {2000, "Android OS 10 / API-29", false},
               {1500, "Android OS 6 / API-23 (build)", false},
               {1500, "Android", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(CheckIfAdsShouldBeDisabled({.operatingSystem = c.system, .memoryMegabytes = c.megabytes}), c.isLowTier)
        << c.megabytes << " " << c.system;
  }
}

TEST(AdResponse, ListsItsFieldsInTheOrderOfTheWireAndCustomOnesReplaceNone) {
  // One custom field is new and one has the name of a built-in field. The new one goes to the end;
  // the other neither replaces "Shop" nor adds a second "placement".
  const AdResponse response{.placement = "Shop", .customFields = {{"extra", 1}, {"placement", "Other"}}};
  const ValueMap fields = response.ToDictionary(true);
  std::vector<std::string> keys;
  for (const auto& [key, value] : fields) keys.push_back(key);
  EXPECT_THAT(keys, ElementsAre("status", "ad_unit_identifier", "ad_format", "mediation_name", "network_name",
                                "network_placement", "placement", "creative_identifier", "error_message",
                                "error_code_name", "error_code", "usd_revenue", "currency", "extra"));
  EXPECT_EQ(fields.At("placement").ToString(), "Shop");
  // The full form has 14 entries here, 13 built in and "extra", so the short one must have 12.
  EXPECT_EQ(response.ToDictionary(false).size(), fields.size() - 2);
}

TEST_F(AdsServiceTest, RemoteSectionsOfTheWrongShapeStopNeitherTheConsentFormNorTheAds) {
  // A text where a number belongs, a number too large for its field, and a list where an object
  // belongs. The start must still succeed, with the default of 30 seconds between ads.
  SetRemoteDocument(R"({"ads": {"timeBetweenAds": "soon", "timeBeforeFirstAd": 1e99}, "gdpr": [false]})");
  EXPECT_EQ(StartAcceptingAll<FakeAdsProvider>(), Outcome::INITIALIZED);
  EXPECT_EQ(Ads().Config().TimeBetweenAds(), 30);
}

TEST_F(AdsServiceTest, ARemoteSectionReplacesAllItsValuesUnclampedAndCanSwitchOffAWeakDevice) {
  platform.device.memoryMegabytes = 1000;
  SetAdsSettings(R"("timeBeforeFirstAd": 5)");
  StartAcceptingAll<FakeAdsProvider>();
  EXPECT_EQ(Ads().Config().TimeBeforeFirstAd(), 5);
  // The weak device is reported even while ads stay on for it; switching them off takes the remote
  // flag below.
  EXPECT_EQ(Recorded().userProperties["is_low_tier_device"], "True");
  EXPECT_TRUE(Ads().IsAdServiceReady());

  SetRemoteDocument(R"({"ads": {"timeBetweenAds": -60, "disableAdsForLowTierDevices": true}})");
  Relaunch();
  RunSeconds(2);
  // The remote section does not mention this value, so it returns to the default of 30 and not to
  // the 5 from the settings: a section replaces the whole set and is not merged into it.
  EXPECT_EQ(Ads().Config().TimeBeforeFirstAd(), 30);
  EXPECT_EQ(Ads().Config().TimeBetweenAds(), -60);
  EXPECT_EQ(ResponseOf<AdsService>().Details(), "Disabled on this low tier device");
  EXPECT_FALSE(Ads().IsAdReady(AD_TYPE::REWARDED));
  // Result is read without running a frame, so the refusal must be there at once.
  EXPECT_EQ(Ads().ShowRewarded("Shop").Result(), FAILURE_DEFINITE);
}

TEST_F(AdsServiceTest, AMissingScreenFailsTheStart) {
  SetAdsSettings(R"("rewardWaitingScreenTemplate": "")");
  StartAcceptingAll();
  EXPECT_EQ(ResponseOf<AdsService>().Details(), "AdsService is not correctly configured");
  // A configuration that was refused must not stay reachable through Instance.
  EXPECT_FALSE(AdsConfig::Instance());
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("ADS CONFIG : ")));
}

TEST_F(AdsServiceTest, AFormatThatIsOffIsRefusedAndTheStartCanWaitForTheFirstLoads) {
  SetAdsSettings(R"("hasRewarded": false, "splashScreenAdsLoadingTimeout": 5)");
  StartAcceptingAll<FakeAdsProvider>();
  // No time is run after the start, so the banner can be ready here because the start itself
  // waited for the first loads, up to the timeout set above.
  EXPECT_TRUE(Ads().IsAdReady(AD_TYPE::BANNER));
  EXPECT_EQ(Ads().ShowRewarded("Shop").Result(), FAILURE_DEFINITE);
  // A format the service does not handle is an error of the caller, unlike one that is switched
  // off, which gets a status.
  EXPECT_THROW((void)Ads().IsAdReady(AD_TYPE::CROSS_PROMOTION), std::logic_error);
}

TEST_F(AdsServiceTest, ALoadThatThrowsIsRetriedWithGrowingWaits) {
  StartAcceptingAll<ThrowingProvider>();
  RunSeconds(8);
  std::vector<int> halfSeconds;
  for (auto event : Recorded().Named("failed_load_rewarded")) {
    // Durations count from the first attempt. Doubling gives whole numbers, and the 0.1 keeps a
    // value just below one from being cut down: 0.49 s becomes 1.08 and then 1.
    halfSeconds.push_back(static_cast<int>(std::stof(event.parameters["duration"]) * 2 + 0.1f));
    EXPECT_EQ(event.parameters["error"], "Out of order.");
  }
  // In seconds 0, 0.5, 1.5, 3.5 and 7.5, so the waits are 0.5, 1, 2 and 4. The next attempt would
  // come at 15.5, beyond the 8 seconds run.
  EXPECT_THAT(halfSeconds, ElementsAre(0, 1, 3, 7, 15));

  platform.device.isNetworkReachable = false;
  // Without a network the request is answered as retryable instead of waiting for a load that
  // cannot come.
  EXPECT_EQ(Await(Ads().ShowRewarded("Shop")), FAILURE_RETRYABLE);
  EXPECT_EQ(Recorded().Last("not_ready_display_rewarded").parameters["error"], "Not Loaded and won't load");
  EXPECT_THAT(log.TakeErrors(), Each(HasSubstr("Out of order.")));
}

TEST_F(AdsServiceTest, ADisplayThatThrowsAnswersAStatusAndHoldsNothing) {
  // Without waiting times the interstitial gets past the pacing and reaches the provider, where it
  // throws.
  SetAdsSettings(R"("timeBeforeFirstAd": 0, "timeBetweenAds": 0)");
  StartAcceptingAll<ThrowingProvider>();
  Get<ThrowingProvider>().isLoaded = true;
  const float pacedFrom = Ads().LastTimeAdsSeen();
  // The list makes the four requests before the first is awaited. The caller's own "error" must
  // not hide the real one, which is checked below.
  for (const auto& request : {Ads().ShowInterstitial("A", {}, {{"error", "the caller's"}}), Ads().ShowRewarded("A"),
                              Ads().ShowBanner("A"), Ads().HideBanner()}) {
    EXPECT_EQ(Await(request), FAILURE_RETRYABLE);
  }
  // Runs past the two seconds after which a rewarded display can bring up its waiting screen, so
  // that one left behind would be seen by the checks below.
  RunSeconds(2.5);
  EXPECT_EQ(Recorded().Last("failed_display_interstitial").parameters["error"], "Out of order.");
  EXPECT_EQ(Recorded().Last("failed_display_rewarded").parameters["error_code_name"], "INTERNAL ERROR");
  // A display that failed must not restart the time between interstitials.
  EXPECT_EQ(Ads().LastTimeAdsSeen(), pacedFrom);
  EXPECT_TRUE(Get<ThrowingProvider>().mechanism.OnAdPaid.IsEmpty());
  EXPECT_FALSE(IsAnalyticsLocked());
  EXPECT_FALSE(IsAnyAdScreenUp());
  EXPECT_THAT(log.TakeErrors(), Each(HasSubstr("Out of order.")));
}

TEST_F(AdsServiceTest, InterstitialsArePacedByTimersAndGames) {
  const RemoteAdsConfigDTO both{.gamesCountBetweenAds = 4, .wonGamesCountBetweenAds = 3, .lostGamesCountBetweenAds = 3};
  RemoteAdsConfigDTO either = both;
  // Turns "timers and games" into "timers or games": WWW then passes after 1 second, and a single
  // W after 31.
  either.printWhenTimersAndGamesConditionsAreFulfilled = false;
  RemoteAdsConfigDTO gentle = either;
  // After a loss the ad now waits for the limit of lost games. WWWL is refused even after 31
  // seconds, as one loss is short of three, while a further win (WWWLW) lets it through.
  gentle.onlyPrintAfterLoseWhenMaxLoseReached = true;

  const struct {
    RemoteAdsConfigDTO rules;
    /// Won, lost, or a request that goes by the timers only.
    std::string_view requests;
    // Passes after the requests, which raise the counts; the last request decides which rules
    // apply. WLL at 31 seconds fails with one win, two losses and three games in all, while WLWL
    // reaches the limit of four games.
    double secondsPlayed;
    bool canDisplay;
  } cases[] = {{{}, "T", 29, false},
               {{}, "T", 31, true},
               {{.timeBeforeFirstAd = 60}, "T", 31, false},
               {{.timeBetweenAds = 60}, "T", 31, false},
               {both, "WWW", 29, false},
               {both, "WW", 31, false},
               {both, "WWW", 31, true},
               {both, "LLL", 31, true},
               {both, "WLL", 31, false},
               {both, "WLWL", 31, true},
               {both, "WT", 31, true},
               {either, "W", 1, false},
               {either, "W", 31, true},
               {either, "WWW", 1, true},
               {either, "WWWT", 1, false},
               {gentle, "WWWL", 31, false},
               {gentle, "WWWLW", 1, true},
               {gentle, "LLL", 1, true}};

  // No ad loads, so that none of the requests resets the pacing.
  OverrideSettings("TarnicServices/Ads/FakeAdsProviderSettings", R"({"interstitialAvailable": false})");
  StartAcceptingAll<FakeAdsProvider>();
  for (const auto& c : cases) {
    // The next steps give each case its own rules, timers and counts. If the 60 seconds of an
    // earlier case stayed in force, WWW after 31 would fail; if its elapsed time did, WWW after 29
    // would pass.
    ReadJson(ToJson(c.rules), *AdsConfig::Instance());
    Ads().DefineAdProvider(Get<FakeAdsProvider>()).Forget();
    dynamic_cast<InterstitialTypeMechanism&>(*Ads().GetMechanism(AD_TYPE::INTERSTITIAL))
        .ResetConditionalParametersAfterDisplay();
    for (const char request : c.requests) {
      if (request == 'W') Ads().ShowInterstitialAfterWonGame("Level").Forget();
      if (request == 'L') Ads().ShowInterstitialAfterLostGame("Level").Forget();
      if (request == 'T') Ads().ShowInterstitialWithTimerConditionOnly("Level").Forget();
    }
    platform.Advance(c.secondsPlayed);
    RunFrames();
    // The pointer difference is the index of the case, for the failure message.
    EXPECT_EQ(Ads().CanDisplay(AD_TYPE::INTERSTITIAL), c.canDisplay) << "case " << &c - cases;
  }
}

TEST_F(AdsServiceTest, ARewardedAdRestartsTheTimeBetweenInterstitials) {
  StartAcceptingAll<FakeAdsProvider>();
  platform.Advance(40);
  const auto shown = Ads().ShowRewarded("Shop");
  RunSeconds(0.2);
  // Opening the rewarded ad has not touched the pacing yet. The time restarts when it ends, so 20
  // seconds after the close an interstitial is still refused.
  EXPECT_TRUE(Ads().CanDisplay(AD_TYPE::INTERSTITIAL));
  TapButton("CloseAd");
  Await(shown);

  platform.Advance(20);
  EXPECT_EQ(Await(Ads().ShowInterstitialWithTimerConditionOnly("Level")), FAILURE_RETRYABLE);
  // The funnel ends at the request: pacing turns it down before "should_display".
  EXPECT_THAT(DisplayFunnel("interstitial"), ElementsAre("request_display"));
}

BannerSafeAreaContainer& AddBannerArea() {
  return UI::AddSafeAreaContainer<BannerSafeAreaContainer>(Theme::AddCanvas("Hud").Object());
}

TEST_F(AdsServiceTest, TheBannerAreaLeavesItsStripFreeOnceTheServicesHaveStarted) {
  platform.screen = ScreenFacts::OfSize({720, 1280});
  AddServices<FakeAdsProvider>();
  StartUntilAsked();
  // Created while the consent form is still open, so the area has to adapt by itself once the ads
  // have started.
  const BannerSafeAreaContainer& area = AddBannerArea();
  RunFrames(2);
  EXPECT_NEAR(area.GetRect().ScreenBounds().min.y, 0, 0.5);

  TapButton("ConsentAcceptAll");
  FinishStart();
  RunFrames(2);
  EXPECT_NEAR(area.GetRect().ScreenBounds().min.y, 112, 0.5);
  // The strip is taken from the bottom alone; the top edge stays at the screen's 1280.
  EXPECT_NEAR(area.GetRect().ScreenBounds().max.y, 1280, 0.5);
}

using AdScreensTest = Testing::ServicesTest;

TEST_F(AdScreensTest, WithoutAnAdsServiceTheBannerAreaIsThePlainSafeArea) {
  StartServices();
  // The same container must also work where no ads service was registered, and then gives up no
  // space.
  EXPECT_EQ(AddBannerArea().GetSafeArea().min.y, 0);
}

TEST_F(AdScreensTest, ASafeAreaCanvasTellsARotationFromAResize) {
  const auto canvas = Theme::AddCanvas("Screen");
  const auto safeArea = Theme::AddLayer(canvas, "SafeArea");
  std::vector<std::string> changes;
  const Owner* owner = &canvas.Add<SafeAreaCanvas>();
  SafeAreaCanvas::OnOrientationChange().Add(owner, [&] { changes.emplace_back("turned"); });
  SafeAreaCanvas::OnResolutionChange().Add(owner, [&] { changes.emplace_back("resized"); });
  RunFrames(2);

  // Size first, then the safe area, which leaves 48 pixels free on the left. The turn to landscape
  // changes the size too, yet must be reported as a turn alone.
  platform.screen = {{960, 540}, {{48, 0}, {960, 540}}};
  RunFrames(2);
  EXPECT_TRUE(SafeAreaCanvas::IsLandscape());
  EXPECT_NEAR(safeArea->ScreenBounds().min.x, 48, 0.5);
  // Wider but still landscape, so this one counts as a resize.
  platform.screen = ScreenFacts::OfSize({1200, 540});
  RunFrames(2);
  EXPECT_THAT(changes, ElementsAre("turned", "resized"));
}

}  // namespace
}  // namespace Tarnic::Ads
