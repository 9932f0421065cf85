/*
 * Checks what each vendor's bridge passes on to its SDK: events, ad revenue, conversion tokens,
 * consent and the user id. The SDK objects in the slots record the calls they get, and the tests
 * read those records after running a few frames. An SDK's behaviour is set before the services
 * start, because the bridges check it while starting. Consent reaches the vendors through
 * ConsentStorage, either by purpose or by vendor. A vendor that fails must not hold back the
 * others.
 */
#include "engine/scene/scene_manager.h"
#include "reporting/adjust/adjust_provider.h"
#include "reporting/firebase/crashlytics_service.h"
#include "reporting/firebase/firebase_initializer_service.h"
#include "reporting/firebase/firebase_provider.h"
#include "reporting/game_analytics/game_analytics_provider.h"
#include "reporting/vendor_consent.h"
#include "sdk/analytics/adjust.h"
#include "sdk/analytics/game_analytics.h"
#include "support/backend/backend_test.h"

namespace Tarnic::Analytics {
namespace {

using GDPR::ConsentStorage;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using DesignEvent = Sdk::StandInGameAnalytics::DesignEvent;
using Parameter = Sdk::FirebaseParameter;

class VendorBridges : public Testing::PlayerServicesTest {
 protected:
  VendorBridges() {
    AddServices<ConsentStorage, AdjustProvider, AdjustUserIdLinker, FirebaseInitializerService, FirebaseProvider,
                CrashlyticsService, GameAnalyticsProvider>();
  }

  static auto& Firebase() { return Slot<Sdk::StandInFirebase>(); }
  static auto& Adjust() { return Slot<Sdk::StandInAdjust>(); }
  static auto& GameAnalytics() { return Slot<Sdk::StandInGameAnalytics>(); }

  void Answer(const GDPR::ConsentMap& answers) {
    Get<ConsentStorage>().FromDictionary(answers);
    RunFrames(2);
  }
};

TEST(FirebaseEventName, KeepsOnlyWordCharactersAndNeverStartsWithADigit) {
  const std::pair<const char*, const char*> cases[] = {
      {"RV seen_10", "RV_seen_10"}, {"2x_money", "event_2x_money"}, {"café€!", "café__"}, {"", ""}};
  for (const auto& [name, clean] : cases) EXPECT_EQ(FirebaseProvider::CleanEventName(name), clean);
}

TEST_F(VendorBridges, EachVendorGetsItsShareOfEachKindOfItem) {
  StartServices();
  Answer({{"third_party_analytics", 1}});
  // Drops what the start and the consent answer recorded, so the counts below cover just the three
  // items sent next.
  Firebase().events.clear();
  GameAnalytics().events.clear();

  // The event name and its parameter key are lowercased for Firebase, which also gets the prefix
  // for the leading digit; GameAnalytics takes the name as 1st_launch.
  Hub().SendEvent("1st Launch", 3, {{"Animal", "zebra"}});
  Hub().SendAdEvent({"Max", 0.25, "USD", "Network", "unit-1", "X2_MONEY"});
  // The conversion event keeps its capital letter in Firebase, while Adjust gets its token alone.
  Hub().SendConversionEvent("abc123", "Days retention_3");
  RunFrames(2);

  const auto& logged = Firebase().events;
  ASSERT_THAT(logged, SizeIs(3));
  EXPECT_EQ(logged[0].name, "event_1st_launch");
  EXPECT_THAT(logged[0].parameters,
              testing::IsSupersetOf({Parameter{"animal", "zebra"}, Parameter{"adid", "stand-in"}}));
  EXPECT_EQ(logged[1].name, "custom_ad_impression");
  EXPECT_THAT(logged[1].parameters, ElementsAre(Parameter{"ad_platform", "Max"}, Parameter{"ad_source", "Network"},
                                                Parameter{"ad_unit_name", "unit-1"}, Parameter{"ad_format", "X2_MONEY"},
                                                Parameter{"currency", "USD"}, Parameter{"value", 0.25}));
  EXPECT_EQ(logged[2].name, "Days_retention_3");

  EXPECT_THAT(GameAnalytics().events, ElementsAre(DesignEvent{"1st_launch", 3, true}));
  EXPECT_THAT(Adjust().eventTokens, ElementsAre("abc123"));
  EXPECT_THAT(Adjust().adRevenues,
              ElementsAre(Sdk::AdjustAdRevenue{"applovin_max_sdk", 0.25, "USD", "Network", "unit-1", "X2_MONEY"}));
}

TEST_F(VendorBridges, ConsentByPurposeSwitchesOnlyTheTwoAnalyticsVendors) {
  StartServices();
  // Going 0, 1, 0 shows that consent can be withdrawn as well as given. The refused
  // install_attribution does not count as an Adjust refusal, and crash collection is not set
  // either way.
  for (const int answer : {0, 1, 0}) {
    Answer({{"third_party_analytics", answer}, {"install_attribution", 0}});
    EXPECT_EQ(Firebase().isAnalyticsCollectionEnabled, answer == 1);
    EXPECT_EQ(GameAnalytics().isEventSubmissionEnabled, answer == 1);
  }
  EXPECT_EQ(Firebase().isCrashCollectionEnabled, std::nullopt);
  EXPECT_TRUE(Firebase().reportsUncaughtExceptionsAsFatal);
  EXPECT_EQ(Adjust().sharingRefusals, 0);
}

TEST_F(VendorBridges, ConsentByVendorSwitchesEachOnItsOwn) {
  using namespace VendorConsent;
  StartServices();
  Get<ConsentStorage>().SetConsentMode(ConsentStorage::ConsentModeType::TcfV2);

  // Adjust comes last, so its count of refusals reads 0 for three rounds and then 1.
  for (const std::string_view refused : {kFirebaseAnalytics, kCrashlytics, kGameAnalytics, kAdjust}) {
    GDPR::ConsentMap answers;
    for (const auto vendor : {kFirebaseAnalytics, kCrashlytics, kGameAnalytics, kAdjust}) {
      answers.Set(std::string(vendor), vendor == refused ? 0 : 1);
    }
    Answer(answers);
    EXPECT_EQ(Firebase().isAnalyticsCollectionEnabled, refused != kFirebaseAnalytics);
    EXPECT_EQ(Firebase().isCrashCollectionEnabled, refused != kCrashlytics);
    EXPECT_EQ(GameAnalytics().isEventSubmissionEnabled, refused != kGameAnalytics);
    EXPECT_EQ(Adjust().sharingRefusals, refused == kAdjust ? 1 : 0);
  }
}

TEST_F(VendorBridges, AFirstLaunchLinksTheUserIdOnceItIsFixed) {
  StartServices();
  RunFrames(2);
  // The provider's response tells that it found no user id, yet the linker succeeds: the id is
  // joined to the device id with a bar and added as a session parameter. The start asks for a
  // delay of 10 seconds, and the first package is released once.
  EXPECT_EQ(ResponseOf<AdjustProvider>().Details(), "Tarnic UserId not found.");
  EXPECT_EQ(ResponseOf<AdjustUserIdLinker>(), ServiceInitializationResponse::Success);

  const auto& identity = Get<Identifier::IdentityManager>();
  EXPECT_EQ(Adjust().sessionParameters.At("user_id_concat"), *identity.UserId() + "|" + *identity.DeviceIdentifier());
  EXPECT_EQ(Adjust().firstPackageReleases, 1);
  EXPECT_EQ(Adjust().starts.at(0).delayStartSeconds, 10);
  EXPECT_EQ(Recorded().userProperties["adid"], "stand-in");
}

TEST_F(VendorBridges, AResetStartsNoSdkAgainAndDoublesNoItem) {
  StartServices();
  RunFrames(2);
  ResetAndStartAgain();
  RunFrames(2);
  EXPECT_EQ(Firebase().dependencyChecks, 1);
  EXPECT_EQ(GameAnalytics().initializations, 1);
  EXPECT_THAT(Engine::Scenes().FindAll<Sdk::AdjustComponent>(), SizeIs(1));
  EXPECT_EQ(Adjust().sessionParameterAdditions, 2);

  Firebase().events.clear();
  GameAnalytics().events.clear();
  Hub().SendEvent("probe");
  Hub().SendConversionEvent("abc123", "won");
  RunFrames(2);
  // The event and the conversion event make two for Firebase, one for GameAnalytics and one for
  // Adjust; a subscription left from the first start would double these.
  EXPECT_THAT(Firebase().events, SizeIs(2));
  EXPECT_THAT(GameAnalytics().events, SizeIs(1));
  EXPECT_THAT(Adjust().eventTokens, SizeIs(1));
}

TEST_F(VendorBridges, AnSdkCheckThatThrowsFailsItsServiceAndNoOther) {
  Firebase().behaviour = Sdk::StandInFirebase::Behaviour::Throw;
  Adjust().behaviour = Sdk::StandInAdjust::Behaviour::Throw;
  Await(BeginStartingServices(), 2);

  EXPECT_EQ(ResponseOf<FirebaseInitializerService>(), ServiceInitializationResponse::Failure);
  EXPECT_EQ(StatusOf<AdjustProvider>(), ServiceStatus::FAILURE);
  // GameAnalytics, whose SDK does not throw, still starts.
  EXPECT_EQ(StatusOf<GameAnalyticsProvider>(), ServiceStatus::SUCCESS);
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("dependency check broke down")));
}

TEST_F(VendorBridges, MissingDependenciesOrAMissingTokenLeaveThoseVendorsUntouched) {
  OverrideSettings("TarnicServices/Analytics/Adjust", R"({"AdjustAppTokenAndroid": ""})");
  Firebase().dependencyStatus = Sdk::FirebaseDependencyStatus::Outdated;
  StartServices();
  Hub().SendConversionEvent("abc123", "won");
  Answer({{"third_party_analytics", 1}});

  EXPECT_EQ(ResponseOf<AdjustProvider>().Details(), "AppToken is missing!");
  EXPECT_THAT(Adjust().starts, IsEmpty());
  EXPECT_THAT(Firebase().events, IsEmpty());
  // Consent was given, but with outdated dependencies it does not reach the SDK, so the switch
  // stays unset.
  EXPECT_EQ(Firebase().isAnalyticsCollectionEnabled, std::nullopt);
  EXPECT_THAT(log.TakeErrors(), Contains("Could not resolve all Firebase dependencies: Outdated"));
}

TEST_F(VendorBridges, SdksThatNeverAnswerTimeOutAndAreFoundReadyOnARetry) {
  platform.forcedFrameSeconds = 0.25;
  Firebase().behaviour = Sdk::StandInFirebase::Behaviour::KeepWaiting;
  Adjust().behaviour = Sdk::StandInAdjust::Behaviour::StayDisabled;
  StartServices();
  EXPECT_EQ(ResponseOf<FirebaseInitializerService>(), ServiceInitializationResponse::Timeout);
  EXPECT_EQ(ResponseOf<AdjustProvider>(), ServiceInitializationResponse::Timeout);
  (void)log.TakeErrors();

  // The answer comes after the first start has given up; the second start finds it waiting.
  Firebase().Answer();
  Adjust().behaviour = Sdk::StandInAdjust::Behaviour::Enable;
  ResetAndStartAgain();
  EXPECT_EQ(StatusOf<FirebaseProvider>(), ServiceStatus::SUCCESS);
  EXPECT_EQ(StatusOf<AdjustUserIdLinker>(), ServiceStatus::SUCCESS);
  // One start in all: the retry finds the SDK already started and does not start it again.
  EXPECT_THAT(Adjust().starts, SizeIs(1));
}

}  // namespace
}  // namespace Tarnic::Analytics
