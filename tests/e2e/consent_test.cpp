/*
 * Plays the consent form inside the full game across three launches, with a back end that collects
 * the answers. An unanswered form comes back at the next launch, while an answered one does not.
 */
#include "consent/consent_storage.h"
#include "framework/services/services_manager.h"
#include "support/backend/test_backend.h"
#include "support/e2e/game_test.h"

namespace Vantoly {
namespace {

using testing::HasSubstr;
using testing::Not;

class GameConsentTest : public Testing::GameTest {
 protected:
  // Keeps the fixture from answering the form, which these steps do themselves.
  GameConsentTest() { acceptsConsent = false; }

  Testing::TestBackend backend{*this};
};

TEST_F(GameConsentTest, TheLoadingScreenWaitsUnderTheFormUntilItIsAnsweredOnce) {
  Launch();
  Play("until ConsentAcceptAll");
  // Quits with the form still open, so the question has to come up again.
  Relaunch();
  Play("until ConsentCustomize\naway 600\nwait 10");
  EXPECT_EQ(State()["scene"].AsString(), "1_Persistent");
  // Time spent at the form must not count as a slow start that offers support.
  EXPECT_THAT(Play("tappable"), Not(HasSubstr("Support")));

  Play("tap ConsentCustomize\nuntil ConsentSave\ntap ConsentSave\nuntil Park");
  Relaunch();
  Play("until Park");
  EXPECT_FALSE(GetService<Tarnic::GDPR::ConsentStorage>()->GetConsent("in_app_monetisation"));
  const Json records = backend.State("consent").Members().begin()->second;
  // One record after three launches: neither the abandoned form nor the last start sent another.
  ASSERT_EQ(records.Items().size(), 1U);
  EXPECT_EQ(records[0]["user_consent"]["in_app_monetisation"].AsInt(-1), 0);
}

}  // namespace
}  // namespace Vantoly
