/*
 * Follows the tracking answer and the advertising identifier from the plugin through the manager
 * to the store and the analytics. The tests describe a phone, and each launch copies it into the
 * new runtime before the services start. A launch can thus give another answer or fail, while the
 * store carries over what earlier launches saved.
 */
#include "consent/idfa/idfa_manager.h"

#include "sdk/advertising_id.h"
#include "support/analytics/analytics_test.h"

namespace Tarnic::IDFA {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kZeroId = "00000000-0000-0000-0000-000000000000";

class IdfaTest : public Testing::AnalyticsTest {
 protected:
  IdfaTest() { AddServices<IdfaManager>(); }
  // Changes to the phone take effect at the next launch. To alter a running session, a test has to
  // write to the slot itself.
  void PrepareRuntime() override { Slot<Sdk::StandInAdvertisingId>() = phone; }
  static IdfaManager& Idfa() { return Get<IdfaManager>(); }
  void Launch() {
    Relaunch();
    RunSeconds(1);
  }

  Sdk::StandInAdvertisingId phone;
};

TEST_F(IdfaTest, ReportsTheFirstAnswerOnceAndNamesOneIdentifierOnEveryEvent) {
  Launch();
  const std::string idfa = Idfa().GetIdfa();
  EXPECT_EQ(idfa.size(), 36U);
  EXPECT_FALSE(Idfa().IsUserLat());
  EXPECT_THAT(Recorded().Names(), ElementsAre("session_start", "idfa_consent_shown", "idfa_consent_response"));
  EXPECT_EQ(Recorded().Last("idfa_consent_response").parameters["consent"], "Authorized");

  Launch();
  Hub().SendEvent("later");
  // The second launch finds a stored answer, so neither the question nor the response is reported
  // again.
  EXPECT_THAT(Recorded().Names(), ElementsAre("session_start", "later"));
  EXPECT_EQ(Recorded().Last("later").parameters["idfa"], idfa);
  EXPECT_EQ(Recorded().userProperties["idfa"], idfa);
  EXPECT_EQ(Recorded().userProperties["idfa_consent"], "Authorized");

  // The limit on tracking follows the plugin at once, while the consent stays the stored one.
  Slot<Sdk::StandInAdvertisingId>().consent = 2;
  EXPECT_TRUE(Idfa().IsUserLat());
  EXPECT_EQ(Idfa().GetUserConsent(), USER_CONSENT::Authorized);
}

TEST_F(IdfaTest, AsksAgainUntilThereIsAnAnswerAndNeverStoresADefaultIdentifier) {
  phone.identifier = kZeroId;
  const struct {
    int plugin;
    // Both 1 and -3 are reported as undetermined, which does not settle the matter, so the
    // following launch reports a response again.
    const char* reported;
  } launches[] = {{1, "NotDetermined"}, {-3, "NotDetermined"}, {2, "Denied"}};
  for (const auto& launch : launches) {
    phone.consent = launch.plugin;
    Launch();
    EXPECT_EQ(Recorded().Last("idfa_consent_response").parameters["consent"], launch.reported) << launch.plugin;
    EXPECT_TRUE(Idfa().IsUserLat());
  }
  EXPECT_EQ(Store().GetInt("IDFA_CONSENT_ANSWERED"), 2);
  EXPECT_FALSE(Store().HasDataKey("IDFA_VALUE"));
  // The identifier still goes out as a user property although it was not stored.
  EXPECT_EQ(Recorded().userProperties["idfa"], kZeroId);
}

TEST_F(IdfaTest, AFailingPluginLimitsTrackingAndLeavesWhatWasStored) {
  phone.error = "no plugin";
  Launch();
  EXPECT_EQ(StatusOf<IdfaManager>(), ServiceStatus::SUCCESS);
  // With nothing stored to fall back on, the identifier is this error text, yet the service itself
  // succeeds.
  EXPECT_EQ(Idfa().GetIdfa(), "ENGINE_ERROR");

  // Resetting the phone also clears the error, so this launch can store an identifier for the next
  // failure to fall back on.
  phone = {};
  phone.identifier = "good";
  Launch();
  phone.error = "no plugin";
  Launch();
  EXPECT_EQ(Idfa().GetIdfa(), "good");
  EXPECT_EQ(Store().GetString("IDFA_VALUE"), "good");
  EXPECT_EQ(Idfa().GetUserConsent(), USER_CONSENT::Authorized);
  // Tracking counts as limited while the plugin fails, even though the stored consent is
  // Authorized.
  EXPECT_TRUE(Idfa().IsUserLat());
  // Each also matches an empty list, so the first condition is what demands an error.
  EXPECT_THAT(log.TakeErrors(), testing::AllOf(testing::Not(IsEmpty()), Each(HasSubstr("no plugin"))));
}

}  // namespace
}  // namespace Tarnic::IDFA
