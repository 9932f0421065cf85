/*
 * Starts the whole game against a test back end and checks that the online clock, the login and
 * the stored player data all agree on one player.
 */
#include "backend/login/tarn_login.h"
#include "framework/services/services_manager.h"
#include "game/economy/online_clock.h"
#include "launch/support_mail.h"
#include "support/backend/test_backend.h"
#include "support/e2e/game_test.h"

namespace Vantoly {
namespace {

class GameWithBackendThreads : public Testing::GameTest {
 protected:
  Testing::TestBackend backend{*this};
};

TEST_F(GameWithBackendThreads, TheOverlayPutsTheWholeGameOnline) {
  Launch();
  Play("start");

  EXPECT_EQ(OnlineClock::Instance()->status, OnlineClockStatus::Connected);

  const std::string authId = GetService<Tarnic::TarnicLogin::TarnLogin>()->GetAuthID().value();
  // The login's identifier is both the key of the player's data and a value inside it.
  EXPECT_EQ(backend.State("player_data")[authId]["tarnic.vantoly"]["TarnicUserId"], authId);
  // The mail link is URL-encoded, so the space and the colon appear as %20 and %3A.
  EXPECT_THAT(Tarnic::Loading::SupportMail::Link(), ::testing::HasSubstr("Authentication%20Id%3A%20" + authId));
}

}  // namespace
}  // namespace Vantoly
