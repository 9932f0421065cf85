/*
 * Runs the consent manager against a fake external consent platform, which an overlay in the
 * settings turns on. Here consent is kept per vendor identifier rather than per purpose, and the
 * storage switches to its TCF mode. The tests set up the fake platform through its slot, answer
 * the form, and compare its answers with the storage, the analytics and the back end.
 */
#include "sdk/stand_in_consent_platform.h"
#include "support/consent/consent_test.h"

namespace Tarnic::GDPR {
namespace {

using testing::AllOf;
using testing::HasSubstr;

constexpr const char* kAdMediation = "fHczTMzX8";

class ConsentPlatformTest : public Testing::ConsentTest {
 protected:
  ConsentPlatformTest() {
    // The overlay goes ahead of the other settings directories. The restart is needed because the
    // fixture's base was set up before the overlay was in the list.
    config.settingsDirs.insert(config.settingsDirs.begin(), ShareDirectory() / "assets/overlays/consent_platform");
    Restart();
  }
  static auto& Cmp() { return Slot<Sdk::StandInConsentPlatform>(); }
};

TEST_F(ConsentPlatformTest, AsksOncePerVendorAndReportsEachAnswer) {
  StartAcceptingAll();
  EXPECT_EQ(Consents().ConsentMode(), ConsentStorage::ConsentModeType::TcfV2);
  EXPECT_TRUE(Consents().GetConsent(kAdMediation));
  EXPECT_EQ(Cmp().settingsId, "vantoly-sample");
  EXPECT_FALSE(Cmp().isDebugMode);
  EXPECT_EQ(Cmp().firstLayerSettings->headerImage.url, "https://cdn.example.com/gdpr/header.png");
  RunSeconds(1);
  EXPECT_EQ(Recorded().Last("close_gdpr_popup_accept_all").parameters["consent_given"], "True");

  EXPECT_EQ(Relaunch(), Outcome::INITIALIZED);
  const Task<> form = Gdpr().ShowPopUp("settings");
  RunFrames(2);
  // All vendors were accepted on the first launch, so this tap withdraws one of them and the
  // others keep their yes.
  TapButton("Ad mediation");
  TapButton("ConsentSave");
  Await(form);
  EXPECT_FALSE(Consents().GetConsent(kAdMediation));
  EXPECT_TRUE(Consents().GetConsent("Jy6PlrM3"));
  // The summary event says True only if no vendor was refused; one refusal turns it to False.
  EXPECT_EQ(Recorded().Last("close_gdpr_popup_accept_all").parameters["consent_given"], "False");
  auto vendors = Recorded().Named("close_gdpr_popup");
  // Closing the form sends one event per vendor, in the order of the platform's services.
  ASSERT_EQ(vendors.size(), Cmp().services.size());
  EXPECT_EQ(vendors[1].parameters["vendor_id"], kAdMediation);
  EXPECT_EQ(vendors[1].parameters["vendor_name"], "Ad mediation");
  EXPECT_EQ(vendors[1].parameters["consent_given"], "False");
}

TEST_F(ConsentPlatformTest, AnEssentialServiceOutlastsARefusalAndTheFirstOfTwoWins) {
  LogEverything();
  SetRemoteDocument(R"({"gdpr": {"userCentricsNoticeId": "other", "firstLayerImageUrl": "https://example.com/a.png",
                                 "firstLayerImageHeightScale": 2}})");
  // The identifier a appears twice, first as essential. The first entry wins and the repeat is
  // only logged, so denying everything gives a the value 2 and b the value 0. Had the second entry
  // won, a would be 0 too.
  Cmp().services = {{"a", false, "A", true}, {"b", false, "B"}, {"a", false, "A again"}};
  StartUntilAsked();
  TapButton("ConsentMore");
  TapButton("ConsentDenyAll");
  FinishStart();

  EXPECT_EQ(Consents().GetJson(), R"({"keys":["a","b"],"values":[2,0]})");
  EXPECT_EQ(log.Count("Couldn't add a to consentMap"), 1);
  EXPECT_EQ(Cmp().settingsId, "other");
  EXPECT_EQ(Cmp().firstLayerSettings->headerImage.url, "https://example.com/a.png");
  // The height follows the scale in the remote document: a scale of 2 gives 300.
  EXPECT_EQ(Cmp().firstLayerSettings->headerImage.height, 300);
}

TEST_F(ConsentPlatformTest, AnAnswerFileThatCannotBeUsedIsLeftAloneAndTheFormAsksAgain) {
  const std::filesystem::path file = config.dataDir / "consent_platform.json";
  StartAcceptingAll();
  std::filesystem::remove(file);
  // A directory in place of the answer file can be neither read nor overwritten as a file, which
  // makes both loading and saving fail.
  std::filesystem::create_directory(file);

  Restart();
  EXPECT_EQ(StartAcceptingAll(), Outcome::INITIALIZED);
  EXPECT_EQ(StatusOf<GDPRManager>(), ServiceStatus::SUCCESS);
  // The new answer holds for this session even though it could not be written.
  EXPECT_TRUE(Consents().GetConsent(kAdMediation));
  EXPECT_THAT(log.TakeErrors(),
              testing::ElementsAre(AllOf(HasSubstr("consent_platform.json"), HasSubstr("left as it is")),
                                   HasSubstr("consent_platform.json")));
  // Confirms that the directory was neither replaced nor filled.
  EXPECT_TRUE(std::filesystem::is_empty(file));
}

class ConsentPlatformRecordTest : public ConsentPlatformTest {
 protected:
  Testing::TestBackend backend{*this};
};

TEST_F(ConsentPlatformRecordTest, CarriesTheTcString) {
  StartAcceptingAll();
  // The record is sent after the start has finished, so the state stays null for a while.
  ASSERT_TRUE(RunUntil([&] { return !backend.State("consent").IsNull(); }));

  const Json record = backend.State("consent")[DeviceId()][0];
  EXPECT_EQ(record["gdpr_provider"].AsString(), "UserCentrics");
  EXPECT_EQ(record["tcf_string"].AsString(), "stand-in.111111");
}

TEST_F(ConsentPlatformTest, APlatformThatCannotStartFailsTheManagerWithItsText) {
  // Has to be set before the services start, since it is the start of the platform that fails. Its
  // text must reach both the manager's response and the log.
  Cmp().initializationError = "unknown settings id";
  StartServices();

  EXPECT_EQ(StatusOf<GDPRManager>(), ServiceStatus::FAILURE);
  EXPECT_EQ(ResponseOf<GDPRManager>().Details(), "unknown settings id");
  EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr("unknown settings id")));
}

}  // namespace
}  // namespace Tarnic::GDPR
