/*
 * Checks what the identity services add to analytics events and user properties, and how version
 * numbers are read and ordered. The fixture registers the services, and a test starts them once
 * its settings are in place. A probe event then goes through the hub to a recorder, whose last
 * copy shows the context that was added. Relaunching and resetting show which ids outlive a run.
 */
#include "engine/io/data_folder.h"
#include "identity/identity_manager.h"
#include "identity/shared_data/shared_data_service.h"
#include "support/analytics/analytics_test.h"

namespace Tarnic {
namespace {

using AppId::ApplicationIdService;
using AppId::VersionNumber;
using Identifier::IdentityManager;
using SharedData::SharedDataService;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Key;
using testing::Not;
using Parameters = Testing::AnalyticsRecorder::Parameters;

class IdentityTest : public Testing::AnalyticsTest {
 protected:
  IdentityTest() { AddServices<IdentityManager, SharedDataService, ApplicationIdService>(); }

  // Runs two frames after sending, so that the event has reached the recorder before its
  // parameters are read.
  Parameters ContextOfAnEvent(const ValueMap& parameters = {}) {
    Hub().SendEvent("probe", 1, parameters);
    RunFrames(2);
    return Recorded().Last("probe").parameters;
  }
};

TEST(VersionNumber, ReadsTwoToFourNumbersAndOrdersThemAsNumbers) {
  for (const char* text : {"1.2", "0.0.1", "10.20.30.40"}) EXPECT_EQ(VersionNumber::Parse(text)->ToString(), text);
  // The last text has a number too large for 32 bits, which must be refused rather than wrapped
  // round.
  for (const char* text : {"", "1", "abc", "1.", "1.-2", "1.2-beta", "1.2.3.4.5", "1.99999999999"}) {
    EXPECT_EQ(VersionNumber::Parse(text), std::nullopt) << text;
  }
  // Compared as text, 1.10 would come before 1.9.5; as numbers, 9 is less than 10. A missing
  // number isn't taken as zero, so 1.2 comes before 1.2.0 instead of being equal to it.
  EXPECT_LT(VersionNumber::Parse("1.9.5"), VersionNumber::Parse("1.10"));
  EXPECT_LT(VersionNumber::Parse("1.2"), VersionNumber::Parse("1.2.0"));
}

TEST_F(IdentityTest, TheApplicationDescribesItselfOnEveryItem) {
  OverrideSettings("TarnicServices/Core/ApplicationId",
                   R"({"_appSlug": "parkgame", "_version": "abc", "_buildNumber": 57})");
  EXPECT_EQ(ApplicationIdService().EntityId(), "tarnic.parkgame") << "needs no start";
  // The version abc can't be parsed, so the object falls back to 0.0, while the text is still
  // reported unchanged below.
  EXPECT_EQ(ApplicationIdService().VersionAsObject().ToString(), "0.0");
  StartServices();

  Parameters expected{{"app_slug", "parkgame"}, {"entity_id", "tarnic.parkgame"}, {"app_version", "abc"}};
  // The event brings its own app_slug, which the service's value must replace.
  const Parameters context = ContextOfAnEvent({{"app_slug", "forged"}});
  EXPECT_THAT(Recorded().userProperties, IsSupersetOf(expected));
  // Added only after the user properties were compared, so the build is required on events alone.
  // The number 57 from the settings arrives as text.
  expected["app_build"] = "57";
  EXPECT_THAT(context, IsSupersetOf(expected));
}

TEST_F(IdentityTest, TheUserIdIsReportedOnceItExistsAndBothIdsLast) {
  StartServices();
  const std::string deviceId = DataFolder::Instance().DeviceId();
  EXPECT_THAT(ContextOfAnEvent(), Not(Contains(Key("user_id"))));
  EXPECT_THAT(Recorded().userProperties, Not(Contains(Key("user_id"))));

  Get<IdentityManager>().SetUserId("player-7");
  const Parameters ids{{"user_id", "player-7"}, {"tarnic_device_id", deviceId}, {"system_device_id", deviceId}};
  EXPECT_THAT(ContextOfAnEvent(), IsSupersetOf(ids));

  // The user id isn't set again after this, so finding it in the user properties shows that it was
  // read back from the store.
  Relaunch();
  RunFrames(2);
  EXPECT_EQ(Store().GetStringFromFile("TarnicUserId"), "player-7");
  EXPECT_THAT(Recorded().userProperties, IsSupersetOf(ids));

  // The replaced device id must not survive the reset: the event has to carry the id read from the
  // data folder at the start.
  Get<IdentityManager>().SetDeviceIdentifier("borrowed");
  ResetAndStartAgain();
  EXPECT_THAT(ContextOfAnEvent(), IsSupersetOf(ids));
}

TEST_F(IdentityTest, NothingIsSharedOnThisPlatformWhetherOrNotTheServiceRuns) {
  StartServices();
  auto& shared = Get<SharedDataService>();
  // Only the string tells a running service from a reset one: it reads as empty while running and
  // as no value afterwards. The numbers have no value in either state.
  const auto expectNothingKept = [&shared](const std::optional<std::string>& text) {
    shared.SetString("text", "a");
    shared.SetInt("int", 1);
    shared.SetFloat("float", 1);
    EXPECT_EQ(shared.GetString("text"), text);
    EXPECT_EQ(shared.GetInt("int"), std::nullopt);
    EXPECT_EQ(shared.GetFloat("float"), std::nullopt);
    EXPECT_FALSE(shared.CanShareData());
  };
  expectNothingKept("");

  // The second call checks that resetting a service that is already reset does no harm.
  shared.ResetService();
  shared.ResetService();
  expectNothingKept(std::nullopt);
}

}  // namespace
}  // namespace Tarnic
