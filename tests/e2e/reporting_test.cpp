#include "sdk/analytics/adjust.h"
#include "sdk/analytics/firebase.h"
#include "sdk/analytics/game_analytics.h"
#include "support/e2e/game_test.h"
#include "support/reporting/published.h"

namespace Vantoly {
namespace {

using namespace Engine;
using testing::Each;
using testing::Field;
using testing::IsEmpty;
using testing::Not;

class Reporting : public Testing::GameTest {
 protected:
  // The `1.0` matters: `1 / 30` in integers would be 0.
  Reporting() { platform.forcedFrameSeconds = 1.0 / 30; }
};

TEST_F(Reporting, APurchaseByATapArrivesAtTheBackEndWithItsContext) {
  Testing::TestBackend backend(*this);
  Launch();
  Play("start\nwait 6");

  const std::vector<Json> upgrades = Testing::Published(backend, "user_event", "feature_upgrade");
  // An assertion, because the next line indexes the first element and must not be reached with an
  // empty list.
  ASSERT_THAT(upgrades, Not(IsEmpty()));
  const Json& attributes = upgrades[0]["attributes"];
  EXPECT_THAT(attributes.Members().Keys(),
              testing::IsSupersetOf({"level", "id", "date", "user_id", "system_device_id", "app_slug", "adid"}));
  EXPECT_EQ(attributes["session_number"], "1");
  EXPECT_EQ(attributes["conversion_value"], "-1");
  EXPECT_EQ(Testing::Published(backend, "user_property").back()["attributes"]["adid"], "stand-in");
  Quit();
}

TEST_F(Reporting, APlayerWhoDeclinedIsNotReportedToTheAnalyticsVendorsAlsoOnReturning) {
  acceptsConsent = false;
  Launch();
  player.WaitAndTap("ConsentCustomize");
  player.WaitAndTap("ConsentSave");

  // The consent dialog is answered before the loop only, so on the second pass the refusal has to
  // come from what was saved.
  for (int launch = 0; launch < 2; ++launch) {
    if (launch > 0) Relaunch();
    Play("until Park");
    const auto& designEvents = Slot<Sdk::StandInGameAnalytics>().events;
    // `Each` also holds for an empty list, so the events must first be shown to exist.
    EXPECT_THAT(designEvents, Not(IsEmpty()));
    EXPECT_THAT(designEvents, Each(Field(&Sdk::StandInGameAnalytics::DesignEvent::isSubmitted, false)));
    EXPECT_EQ(Slot<Sdk::StandInFirebase>().isAnalyticsCollectionEnabled, false);
    // `nullopt` is not `false`: crash collection was set neither way, while analytics was
    // expressly turned off.
    EXPECT_EQ(Slot<Sdk::StandInFirebase>().isCrashCollectionEnabled, std::nullopt);
    EXPECT_EQ(Slot<Sdk::StandInAdjust>().sharingRefusals, 0);
  }
}

TEST_F(Reporting, AReturningPlayersConsentIsReadVendorByVendorWhereItWasGivenSo) {
  config.settingsDirs.push_back(ShareDirectory() / "assets/overlays/consent_platform");
  Restart();
  Launch();
  Play("until Park");
  Relaunch();
  Play("until Park");
  EXPECT_EQ(Slot<Sdk::StandInFirebase>().isAnalyticsCollectionEnabled, true);
  EXPECT_EQ(Slot<Sdk::StandInGameAnalytics>().isEventSubmissionEnabled, true);
}

}  // namespace
}  // namespace Vantoly
