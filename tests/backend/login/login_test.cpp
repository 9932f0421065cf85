#include "backend/login/broken_auth_ids.h"
#include "engine/data/bcrypt.h"
#include "support/backend/backend_test.h"
#include "support/engine/loopback_server.h"

namespace Tarnic::TarnicLogin {
namespace {

using namespace ::testing;
using namespace DataCacheKeys_TarnLogin;
using Sdk::StandInSocialLogin;
using Testing::Fault;

constexpr std::string_view kSettings = "TarnicServices/AccountProgression/TarnLogin";

class LoginThreads : public Testing::BackendTest {
 protected:
  // Leaves the online data fetch out of the start, so that these tests deal with the login alone.
  LoginThreads() {
    OverrideSettings("TarnicServices/AccountProgression/OnlineDataCache", R"({"fetchOnlineDataAtStart": false})");
  }

  static StandInSocialLogin& Social() { return Slot<StandInSocialLogin>(); }
};

TEST_F(LoginThreads, TheFirstStartSignsTheDeviceIdAndLaterOnesReuseTheToken) {
  StartServices();

  const LocalBackend::Request request = backend.Requests("/tarnic.vantoly/signed/player/login").at(0);
  EXPECT_EQ(request.Field("id"), DeviceId());
  // Bcrypt gives the same hash for the same text and salt, so the test can rebuild the signature
  // from the device id, the timestamp that was sent and the server's salt.
  EXPECT_EQ(request.Field("signature"),
            Bcrypt::Hash(DeviceId() + request.Field("timestamp"), backend.State("secrets")["salt"].AsString()));
  EXPECT_TRUE(Login().IsLoggedThirdParty());
  EXPECT_EQ(Recorded().userProperties.at("tarnlogin_auth_id"), DeviceId());
  const auto token = Login().GetAuthToken();

  Relaunch();
  EXPECT_EQ(Login().GetAuthToken(), token);
  // Still one login and one alias request after two starts, so the second start relied on what was
  // stored.
  EXPECT_EQ(backend.Requests("player/login").size(), 1);
  EXPECT_EQ(backend.Requests("alias/setup").size(), 1);
  Hub().SendEvent("probe");
  EXPECT_EQ(Recorded().Last("probe").parameters.at("tarnlogin_auth_id"), DeviceId());
}

TEST_F(LoginThreads, AKnownAliasMovesThePlayerOntoItsAccount) {
  // The alias already belongs to another account, so attaching it moves this player there instead
  // of linking it to the current id.
  backend.Edit([](LocalBackend::Site& site) { site.State("aliases").Set("old phone", "veteran"); });
  StartServices();
  std::string movedTo;
  Login().OnAuthIDChangedAfterAlias.Add(&Login(), [&](const std::string& id) { movedTo = id; });

  EXPECT_TRUE(Await(Login().Alias("old phone")).success);
  EXPECT_EQ(movedTo, "veteran");
  Relaunch();
  EXPECT_EQ(Login().GetAuthID(), "veteran");
  // Asks the server whom the token belongs to, since a changed id with the old token would still
  // act for the old account.
  EXPECT_EQ(backend.State("tokens")[Login().GetAuthToken().value()], "veteran");
  EXPECT_THAT(Login().SavedAliases, Contains("old phone"));
}

TEST_F(LoginThreads, AFailedAliasLeavesTheStoredIdentityAloneAndLogsNoToken) {
  StartServices();
  const auto token = Login().GetAuthToken();
  Testing::LoopbackServer server;
  // Points the login at a bare server whose replies the test writes word for word.
  OverrideSettings(kSettings, Json(Json::Object{{"_baseUrl", server.Url("/")}}).Dump());
  Relaunch();

  // Each reply claims success but lacks the data, the token or the id. Storing half of a new
  // identity would pair an id with a token that is not its own.
  for (const char* body :
       {R"({"status":1})", R"({"status":1,"data":{"id":"x"}})", R"({"status":1,"data":{"token":"s3cret"}})"}) {
    server.Reply("/tarnic.vantoly/player/alias/setup", {200, body});
    EXPECT_FALSE(Await(Login().Alias("new")).success) << body;
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("Alias failed"), Not(HasSubstr("s3cret")))));
  }
  // The server repeats the real token in its error text, which must be masked as *** before it is
  // logged.
  server.Reply("/tarnic.vantoly/player/alias/setup",
               {401, R"({"status":4,"errors":[{"message":"No player has the session )" + *token + R"("}]})"});
  EXPECT_FALSE(Await(Login().Alias("new")).success);
  EXPECT_THAT(log.TakeErrors(),
              AllOf(Contains(HasSubstr("No player has the session ***")), Each(Not(HasSubstr(*token)))));
  EXPECT_EQ(Store().GetString(AUTH_TOKEN), token);
  EXPECT_EQ(Store().GetString(AUTH_ID), DeviceId());
}

TEST_F(LoginThreads, ASharedIdIsDroppedForTheDevicesOwn) {
  // Written straight to the local store, since the id must be there before the services start. The
  // token stored with it has to go too, as it would belong to the same shared account.
  DataCacheLocalNS::DataCacheLocal::SetStringStatic(AUTH_ID, BrokenAuthIds.back());
  DataCacheLocalNS::DataCacheLocal::SetStringStatic(AUTH_TOKEN, "shared");
  StartServices();
  EXPECT_EQ(backend.State("tokens")[Login().GetAuthToken().value()], DeviceId());
}

TEST_F(LoginThreads, ALoginThatOutlastsTheStartStillCountsUnlessTheServicesWereReset) {
  // With no time allowed and a silent timestamp route, the start ends while the login is still
  // under way.
  OverrideSettings(kSettings, R"({"_authTimeoutSeconds": 0})");
  backend.SetFault("timestamp", Fault::Silent);
  StartServices();
  EXPECT_EQ(ResponseOf<TarnLogin>(), ServiceInitializationResponse::SuccessTimeout);

  ResetAndStartAgain();
  EXPECT_FALSE(Login().IsAuthenticated());
  backend.ClearFaults();
  ASSERT_TRUE(RunUntil([] { return Store().HasDataKey(AUTH_TOKEN); }));
  // Two logins were begun, but the one from before the reset must stop. Only the second goes on to
  // send its request.
  EXPECT_EQ(backend.Requests("player/login").size(), 1);
}

TEST_F(LoginThreads, ARefusedLoginFailsTheStartOnlyWhenTheSettingsSaySo) {
  // The game now signs with a salt that the server does not share, so the login is refused.
  OverrideSettings("TarnicServices/Core/TarnApi", Json(Json::Object{{"salt", Bcrypt::NewSalt()}}).Dump());
  StartServices();
  EXPECT_EQ(StatusOf<TarnLogin>(), ServiceStatus::SUCCESS);
  EXPECT_THAT(ResponseOf<TarnLogin>().Details(), Optional(HasSubstr("The signature is wrong.")));

  OverrideSettings(kSettings, R"({"_failInitIfAuthFails": true})");
  Relaunch();
  EXPECT_EQ(StatusOf<TarnLogin>(), ServiceStatus::FAILURE);
  EXPECT_THAT(log.TakeErrors(), Contains(StartsWith("Auth - Authentication failed")));
}

TEST_F(LoginThreads, ASocialUserWithoutARealIdIsRefusedAndNotAskedForAgain) {
  // Keeps the start from signing in by itself, so that each case below makes its own attempt.
  OverrideSettings(kSettings, R"({"_thirdPartyLoginAtInit": false})");
  StartServices();
  const struct {
    const char* id;
    const char* reason;
  } cases[] = {{"Unavailable Player Identification", "Unavailable Player Identification"},
               {"1000", "Debug Editor User"},
               {"", "Empty User ID"},
               {"UnknownID", "Unknown User ID"}};
  Social().user.userName = Sdk::kPlaceholderUserName;
  for (const auto& c : cases) {
    Social().user.id = c.id;
    EXPECT_FALSE(Await(Login().LoginThirdParty()));
    EXPECT_EQ(Recorded().Last("login_native_error").parameters.at("reason"), c.reason);
  }
  EXPECT_EQ(log.TakeErrors().size(), std::size(cases));

  OverrideSettings(kSettings, "{}");
  Relaunch();
  // The default settings are back, yet the start does not turn to the social login, because the
  // refusal was remembered across the relaunch.
  EXPECT_EQ(Social().authentications, 0);
}

TEST_F(LoginThreads, ALateSocialSignInStillAttachesItsAlias) {
  Social().behaviour = StandInSocialLogin::Behaviour::KeepWaiting;
  StartServices();
  EXPECT_EQ(ResponseOf<TarnLogin>(), ServiceInitializationResponse::SuccessTimeout);

  // Joins the sign-in that is still waiting from the start, which is why the count below stays at
  // one.
  const Task<bool> joined = Login().LoginThirdParty(TarnLogin::ThirdPartyLoginMethod::GooglePlayServices, false);
  Social().Answer(true);
  EXPECT_TRUE(Await(joined));
  // The alias is attached through the back end, so it may be saved some time after the sign-in has
  // been answered.
  EXPECT_TRUE(RunUntil([] { return Login().SavedAliases == std::vector{Social().user.id}; }));
  EXPECT_EQ(Social().authentications, 1);
}

}  // namespace
}  // namespace Tarnic::TarnicLogin
