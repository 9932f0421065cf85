/*
 * Sends real HTTP requests through the API clients to a loopback server, then checks both ends:
 * what reached the server, and what the caller, the log and the analytics were given. Two small
 * subclasses open the senders to the tests. The form client reports a refused or unreadable
 * exchange as a response status, while the JSON client throws ApiError. A reply has to be
 * registered before the request that needs it, and logged errors are taken out of the log by the
 * test that provokes them.
 */
#include "backend/networking/basic_api_client.h"
#include "backend/networking/tarn_api_client.h"
#include "backend/networking/tarn_api_v2_client.h"
#include "backend/networking/token_masking.h"
#include "support/backend/backend_test.h"
#include "support/engine/loopback_server.h"

namespace Tarnic::Networking {
namespace {

using namespace ::testing;
using namespace ApiV2;

class FormClient final : public TarnApiClient {
 public:
  // Looks up the running services, so a client has to be built after the fixture's SetUp has
  // started them.
  explicit FormClient(std::string url, AnalyticsLevels level = AnalyticsLevels::None)
      : TarnApiClient(GetService<Analytics::AnalyticsService>(), GetService<AppId::ApplicationIdService>(),
                      GetService<DataCacheLocalNS::DataCacheLocal>()),
        _url(std::move(url)),
        _level(level) {}

  [[nodiscard]] std::string BaseUrl() const override { return _url; }
  // Fixes the reply type to TimestampData, whose one number is enough to show that the data was
  // parsed. The fields move into a heap object that SendRequest then owns.
  auto Send(AuthType type, std::string route, HttpFields fields = {}) {
    return SendRequest<TimestampData>(type, std::move(route), std::make_unique<HttpFields>(std::move(fields)));
  }

 private:
  [[nodiscard]] AnalyticsLevels DefaultAnalyticsLevel() const override { return _level; }

  std::string _url;
  AnalyticsLevels _level;
};

struct JsonClient final : TarnApiV2Client {
  using TarnApiV2Client::SendDeleteRequest;
  using TarnApiV2Client::SendGetRequest;
};

class ApiClientThreads : public Testing::PlayerServicesTest {
 protected:
  void SetUp() override { StartServices(); }

  // GoogleTest builds a new fixture for each test, so neither replies nor recorded requests carry
  // over, and Requests().at(0) is the first request of the running test.
  Testing::LoopbackServer server;
};

TEST_F(ApiClientThreads, AFormCarriesItsTokenAndTheCommonFieldsButNothingEmpty) {
  // A zone 13 hours ahead is sent as timezoneDiff=-11, which is 13 - 24.
  platform.zoneOffset = std::chrono::hours(13);
  Store().SetString("MemberAuthToken", "member");
  // The entityId field supplies the first path segment and APP_ADMIN the second. The timestamp is
  // 2^53 + 1, which a double cannot hold, so an exact match shows that it was read as an integer.
  server.Reply("/other.app/app-admin/a/b", {200, R"({"status":1,"data":{"timestamp":9007199254740993}})"});

  FormClient client(server.Url(), AnalyticsLevels::All);
  const auto reply = Await(client.Send(AuthType::APP_ADMIN, "a/b", {{"entityId", "other.app"}, {"blank", ""}}));

  EXPECT_EQ(reply.ToString(), "[TarnApiResponse] status: SUCCESS (1), data: timestamp: 9007199254740993");
  EXPECT_EQ(server.Requests().at(0).body,
            "entityId=other.app&token=member&platform=android&app_version=1.0.0&appBuildNumber=1&timezoneDiff=-11");
  const auto sent = Recorded().Last("api_request_send").parameters;
  EXPECT_EQ(sent.at("api_name"), "FormClient");
  EXPECT_EQ(sent.at("request_id"), Recorded().Last("api_request_success").parameters.at("request_id"));
}

TEST_F(ApiClientThreads, AFormIsNotSentWithoutWhatItsTypeNeeds) {
  FormClient client(server.Url());
  // Each type misses something different: PLAYER has no stored token, and SIGNED has no id field.
  // The PUBLIC call brings a field that collides with the common field "platform" although the
  // case differs, and that throws instead of giving a status.
  EXPECT_EQ(Await(client.Send(AuthType::PLAYER, "r")).Status(), ResponseStatus::AUTH_REQUIRED);
  EXPECT_EQ(Await(client.Send(AuthType::SIGNED, "r")).Status(), ResponseStatus::ID_REQUIRED);
  EXPECT_THROW(Await(client.Send(AuthType::PUBLIC, "r", {{"Platform", "mine"}})), std::invalid_argument);
  EXPECT_THAT(server.Requests(), IsEmpty());

  // A signed request first asks the server for the time. The first two replies give no timestamp;
  // the third does, and the last error is then about the salt. All three end as RETRY, with no
  // signed request sent.
  for (const char* timestamp : {R"({"status":2})", R"({"status":1})", R"({"status":1,"data":{"timestamp":5}})"}) {
    server.Reply("/tarnic.vantoly/public/timestamp", {200, timestamp});
    EXPECT_EQ(Await(client.Send(AuthType::SIGNED, "r", {{"id", "me"}})).Status(), ResponseStatus::RETRY);
  }
  EXPECT_THAT(server.Requests("/tarnic.vantoly/signed/r"), IsEmpty());
  EXPECT_THAT(log.TakeErrors().back(), HasSubstr("not a bcrypt salt"));
}

TEST_F(ApiClientThreads, AnErrorBodyIsReadAndAnUnreadableOneIsLoggedWithoutItsToken) {
  FormClient client(server.Url());
  // The first error has no httpStatus and takes the 401 of the response, while the second keeps
  // its own 403.
  server.Reply("/tarnic.vantoly/public/r", {401, R"({"status":4,"errors":[{"code":12},{"httpStatus":403}]})"});
  const auto refused = Await(client.Send(AuthType::PUBLIC, "r"));
  EXPECT_EQ(refused.Status(), ResponseStatus::AUTH_REQUIRED);
  EXPECT_THAT(refused.errors,
              Optional(ElementsAre(Field(&TarnApiError::httpStatus, 401), Field(&TarnApiError::httpStatus, 403))));

  // The body breaks off inside the token's value, so the masking has to work without a closing
  // quote. Even with HTTP status 200, text that cannot be parsed becomes RETRY.
  server.Reply("/tarnic.vantoly/public/r", {200, R"({"status":1,"data":{"token":"s3cret)"});
  EXPECT_EQ(Await(client.Send(AuthType::PUBLIC, "r")).Status(), ResponseStatus::RETRY);
  EXPECT_THAT(log.TakeErrors().back(), AllOf(HasSubstr("Failed to parse response from r!"), Not(HasSubstr("s3cret"))));
}

TEST(MaskTokens, HidesAValueHoweverItIsQuoted) {
  // The cases are spaced JSON, escaped JSON cut short, a form body, the known token "mine" in
  // plain text, and the word "token" with no value, which must stay as it is.
  const struct {
    const char* text;
    const char* masked;
  } cases[] = {{R"({"token": "abc","id":"7"})", R"({"token": "***","id":"7"})"},
               {R"({\"authToken\":\"abc)", R"({\"authToken\":\"***)"},
               {"a=1&token=abc&b=2", "a=1&token=***&b=2"},
               {"<p>unknown mine</p>", "<p>unknown ***</p>"},
               {"no tokens, no token", "no tokens, no token"}};
  for (const auto& c : cases) EXPECT_EQ(MaskTokens(c.text, "mine"), c.masked);
}

TEST_F(ApiClientThreads, ATransportFailureCancelsTheClientsOtherRequestsButAnHttpErrorDoesNot) {
  JsonClient client;
  // The held request stays unanswered, so it is still in flight when the two others fail.
  server.Hold("/held");
  server.Reply("/gone", {404, R"({"error":{"message":"No such player"}})"});
  const auto get = [&](const std::string& url) { return client.SendGetRequest<Json>(AuthenticationType::Public, url); };
  const auto held = get(server.Url("/held"));

  EXPECT_THAT([&] { Await(get(server.Url("/gone"))); }, ThrowsMessage<ApiError>("No such player"));
  EXPECT_FALSE(held.IsDone());
  EXPECT_THROW(Await(get(Testing::LoopbackServer::DeadUrl())), ApiError);
  EXPECT_THAT([&] { Await(held); }, ThrowsMessage<ApiError>(EndsWith("/held has been disposed")));
  // Three awaits throw, yet two entries are logged, so not every ApiError leaves one.
  EXPECT_EQ(log.TakeErrors().size(), 2);
}

TEST_F(ApiClientThreads, AJsonRequestCarriesItsBearerAndItsQuery) {
  JsonClient client;
  server.Reply("/list", {200, "[1,2]"});
  const auto send = [&](AuthenticationType type, HttpFields query) {
    return Await(client.SendDeleteRequest<std::vector<int>>(type, server.Url("/list"), std::move(query)));
  };
  // With no player token stored, this throws before anything is sent; the later count of one
  // request confirms it.
  EXPECT_THAT([&] { send(AuthenticationType::Player, {}); }, ThrowsMessage<ApiError>(HasSubstr("auth type Player")));
  EXPECT_EQ(log.TakeErrors().size(), 1);

  DataCacheLocalNS::DataCacheLocal::SetStringInFileStatic("TarnicAdmin.MemberToken", "staff");
  EXPECT_THAT(send(AuthenticationType::Member, {{"z", "a b&c"}, {"a", "1"}}), ElementsAre(1, 2));
  ASSERT_EQ(server.Requests().size(), 1);
  // The query keeps the order in which it was given, z before a. A space becomes "+" and "&"
  // becomes "%26", so the value cannot split into two fields.
  EXPECT_EQ(server.Requests()[0].target, "/list?z=a+b%26c&a=1");
  EXPECT_EQ(server.Requests()[0].Header("Authorization"), "Bearer staff");

  // The server repeats the bearer "staff" in its message, and it has to be masked in both the
  // exception and the log.
  server.Reply("/list", {403, R"({"error":{"message":"The session staff has ended"}})"});
  EXPECT_THAT([&] { send(AuthenticationType::Member, {}); }, ThrowsMessage<ApiError>("The session *** has ended"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(EndsWith("Returned with an error: The session *** has ended")));
}

TEST_F(ApiClientThreads, AHeaderGoesWithOneRequestOnlyAndADestroyedClientCancelsItsSends) {
  auto client = std::make_unique<BasicApiClient>();
  // Header fields come from a pool. If they were not emptied on their return, this Authorization
  // would travel with a later request.
  PooledFields headers = client->GetRequestHeader();
  headers->Set("Authorization", "Bearer x");
  client->DisposeRequest(Await(client->SendPostRequest(server.Url("/p"), "{}", std::move(headers))));
  EXPECT_EQ(server.Requests().at(0).Header("Authorization"), "Bearer x");
  EXPECT_EQ(server.Requests().at(0).Header("Content-Type"), "application/json");
  EXPECT_THAT(*client->GetRequestHeader(), IsEmpty());

  server.Hold("/p");
  const auto held = client->SendPostRequest(server.Url("/p"), "{}");
  // The task outlives its client, and a few frames are run before its cancellation is checked.
  client.reset();
  RunFrames();
  EXPECT_TRUE(held.IsCancelled());
}

}  // namespace
}  // namespace Tarnic::Networking
