/*
 * Runs events and user properties from the hub to a test backend and reads back what was
 * published; a second group drives the token and push client directly. Events wait in stored
 * batches that are sent on a timer, while revenue and conversion events go out at once. Stored
 * items outlast failures, resets and relaunches, so the tests count arrivals to show that nothing
 * is lost or sent twice. Time is simulated in frames of 0.05 seconds, so RunSeconds decides which
 * timers have fired.
 */
#include <set>

#include "clocks/dates/online_date_service.h"
#include "framework/services/services_initializer.h"
#include "reporting/tarnalytics/events_controllers.h"
#include "reporting/tarnalytics/pub_sub/pub_sub_settings.h"
#include "reporting/tarnalytics/start_up_event.h"
#include "reporting/tarnalytics/tarnalytics_provider.h"
#include "support/analytics/analytics_test.h"
#include "support/reporting/published.h"

namespace Tarnic::Tarnalytics {
namespace {

using testing::Each;
using testing::ElementsAre;
using Testing::Fault;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using enum PUB_SUB_RESPONSE;

class AdapterThreads : public Testing::AnalyticsTest {
 protected:
  AdapterThreads() {
    AddServices<DateUtilities::OnlineDateService, TarnalyticsProvider>();
    platform.forcedFrameSeconds = 0.05;
  }

  void StartAndSettle() {
    StartServices();
    // Waits until a property and the start-up event have both arrived, so later counts start from
    // a known state; the extra half second lets requests still under way finish.
    ASSERT_TRUE(RunUntil([&] { return !Properties().empty() && !Events("temporary_user_id_attribution").empty(); }));
    RunSeconds(0.5);
  }
  static void SendTicks(int first, int count) {
    for (int i = first; i < first + count; ++i) Hub().SendEvent("tick", static_cast<float>(i));
  }
  std::vector<Json> Events(std::string_view name) { return Testing::Published(backend, "user_event", name); }
  std::vector<Json> Properties() { return Testing::Published(backend, "user_property"); }
  // The key is "BatchManager_batches_" followed by the batch name. The list must have been stored
  // before, as the result is dereferenced.
  static std::vector<std::string> StoredBatches() {
    return *Store().GetObject<std::vector<std::string>>("BatchManager_batches_TarnalyticsUserEventsBatches");
  }

  Testing::TestBackend backend{*this};
};

TEST_F(AdapterThreads, PublishesEventsInTimedBatchesOf61AndRevenueAtOnce) {
  StartAndSettle();
  const size_t requestsBefore = backend.Requests("user_event").size();
  // With 61 to a batch, ticks 0 to 60 fill one and tick 61 opens the next. The two batches plus
  // one request each for the revenue and the conversion event make the four expected below.
  SendTicks(0, 62);
  Hub().SendAdEvent({.revenue = 0.25});
  Hub().SendConversionEvent("token", "won");
  RunSeconds(1);
  EXPECT_THAT(Events("ad_paid"), SizeIs(1));
  EXPECT_THAT(Events("sent_conversion_event"), SizeIs(1));
  EXPECT_THAT(Events("tick"), IsEmpty());

  RunSeconds(5);
  const std::vector<Json> ticks = Events("tick");
  ASSERT_THAT(ticks, SizeIs(62));
  EXPECT_EQ(backend.Requests("user_event").size(), requestsBefore + 4);
  EXPECT_EQ(ticks[0]["attributes"]["value"], "61") << "the newest batch goes first";
  EXPECT_THAT(StoredBatches(), IsEmpty());

  const std::vector<std::string> keys = ticks[1]["attributes"].Members().Keys();
  EXPECT_THAT(
      std::vector(std::ranges::find(keys, "name"), keys.end()),
      ElementsAre("name", "value", "platform", "internet_status", "analytics_center_version", "tarnalytics_version",
                  "ads_manager_version", "app_slug", "session_id", "session_number", "user_id", "date"));
}

TEST_F(AdapterThreads, TheStartUpEventHasNoDataAndIsNeverRetried) {
  StartAndSettle();
  const Json event = Events("temporary_user_id_attribution").at(0);
  EXPECT_FALSE(event.Contains("data"));
  EXPECT_THAT(event["attributes"]["session_id"].AsString(), StartsWith("temporary_"));
  EXPECT_EQ(event["attributes"]["user_id"], event["attributes"]["system_device_id"]);

  backend.SetFault("user_event", Fault::ServerError);
  Relaunch();
  RunSeconds(1);
  EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr("temporary_user_id_attribution")));
  backend.ClearFaults();
  RunSeconds(15);
  // The one event is from the first launch: the backend keeps its record over the relaunch, and
  // the failed one does not come again.
  EXPECT_THAT(Events("temporary_user_id_attribution"), SizeIs(1));
}

TEST_F(AdapterThreads, EventsFromAnOutageAndAcrossARestartAllArriveOnce) {
  StartAndSettle();
  backend.SetFault("/", Fault::Refused);
  SendTicks(0, 70);
  RunSeconds(6);
  Relaunch();
  SendTicks(70, 5);
  RunSeconds(6);
  EXPECT_THAT(Events("tick"), IsEmpty());

  backend.ClearFaults();
  RunSeconds(12);
  // The set shows that none of the 75 values is missing, the plain count that none came twice.
  std::set<int> values;
  for (const Json& tick : Events("tick")) values.insert(tick["attributes"]["value"].AsInt());
  EXPECT_THAT(values, SizeIs(75));
  EXPECT_THAT(Events("tick"), SizeIs(75));
  EXPECT_THAT(log.TakeErrors(), Each(HasSubstr("Failed to send message")));
}

TEST_F(AdapterThreads, WhatIsKeptForAnUnreachableAddressStaysWithinTheLimit) {
  OverrideSettings("TarnicServices/Analytics/Tarnalytics", R"({"maxBatchesToKeep": 2})");
  backend.SetFault("/oauth2", Fault::Refused);
  // StartAndSettle would wait in vain here, since nothing is published without a token.
  StartServices();
  for (int i = 0; i < 3; ++i) {
    SendTicks(i, 1);
    // The pause gives each tick a batch of its own, so the third would exceed the limit of two and
    // is discarded.
    RunSeconds(5.5);
  }
  EXPECT_THAT(StoredBatches(), SizeIs(2));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("[TarnalyticsProvider] Max batches reached, entry discarded."));
}

TEST_F(AdapterThreads, AResetStopsAllPublishingAndTheNextStartSendsEachItemOnce) {
  StartAndSettle();
  platform.device.isNetworkReachable = false;
  SendTicks(0, 1);
  Hub().SetUserProperty("animal", "zebra");
  RunSeconds(1);
  // The reset comes before the network returns, so both items are still unsent. Publishing left
  // running from the first start would send them in the 12 seconds that follow.
  ServicesInitializer::Instance()->ResetAllServices();
  platform.device.isNetworkReachable = true;
  StayAway(1);
  RunSeconds(12);
  EXPECT_THAT(Events("tick"), IsEmpty());
  EXPECT_THAT(Properties(), SizeIs(1));

  Await(ServicesInitializer::Instance()->InitializeServices());
  RunSeconds(12);
  EXPECT_THAT(Events("tick"), SizeIs(1));
  EXPECT_THAT(Properties(), SizeIs(2));
}

TEST_F(AdapterThreads, PropertiesAreMigratedRepairedAndRetriedUntilPublished) {
  // The older store must be filled before the start that migrates it. "Pet Name" becomes pet_name,
  // and its 3 replaces the 0 already there.
  DataCacheLocalNS::DataCacheLocal::SetStringInFileStatic(
      "GoogleTarnalyticsUserProps", ToJsonText(DataCacheLocalNS::DictionaryCache<std::string, std::string>(
                                        {{"pet_name", "0"}, {"Home Town", "1"}, {"age", "2"}, {"Pet Name", "3"}})));
  StartAndSettle();
  EXPECT_FALSE(Store().HasDataKey("GoogleTarnalyticsUserProps"));
  EXPECT_THAT(Properties().at(0)["attributes"].Dump(),
              StartsWith(R"({"age":"2","pet_name":"3","home_town":"1","install_date":")"));

  backend.SetFault("user_property", Fault::ServerError);
  Hub().SetUserProperty("age", 9);
  RunSeconds(1);
  EXPECT_THAT(log.TakeErrors(), SizeIs(1));
  backend.ClearFaults();
  RunSeconds(5);
  // The same value is already published, so neither this nor the time away adds a third message.
  Hub().SetUserProperty("age", 9);
  StayAway(1);
  RunSeconds(6);
  ASSERT_THAT(Properties(), SizeIs(2));
  EXPECT_EQ(Properties()[1]["attributes"]["age"], "9");
}

class PubSub : public Testing::EngineTest {
 protected:
  PubSub() {
    platform.forcedFrameSeconds = 0.05;
    clock.UpdateRealTime().Forget();
    client.emplace(clock);
  }
  void TearDown() override {
    // The client goes before the engine is torn down; left to the members' destructors it would go
    // afterwards.
    client.reset();
    EngineTest::TearDown();
  }

  PUB_SUB_RESPONSE Push(std::string body = R"({"messages": [{"attributes": {"name": "probe"}}]})") {
    return Await(client->PushMessage(std::move(body), TarnalyticsEventsController::PublishEventsUrl()));
  }
  // Posts straight to the token address, past the client, so the backend's own checks are what is
  // tested.
  int StatusOfTokenRequest(const std::string& assertion) {
    const HttpFields form{{"grant_type", "urn:ietf:params:oauth:grant-type:jwt-bearer"}, {"assertion", assertion}};
    return Await(SendHttp(HttpRequest::PostForm(backend.Url("/oauth2/v4/token"), form))).status;
  }

  Testing::TestBackend backend{*this};
  DummyDateTimeService clock;
  std::optional<PubSubClient> client;
};

TEST_F(PubSub, FetchesATokenOnDemandAndRenewsItAMinuteBeforeItsEnd) {
  EXPECT_EQ(Push(), GLOBAL_RETRYABLE_FAILURE);
  // The first push finds no token and starts fetching one; the second joins that fetch, as the
  // single request counted below shows.
  EXPECT_EQ(Push(), GLOBAL_RETRYABLE_FAILURE);
  RunSeconds(1);
  platform.Advance(3230);
  RunFrames();
  EXPECT_EQ(Push(), SUCCESS);
  EXPECT_THAT(backend.Requests("/oauth2"), SizeIs(1));

  // The token still served at about 3,231 seconds; by about 3,242 it is due for renewal, and this
  // push starts it.
  RunSeconds(11);
  EXPECT_EQ(Push(), GLOBAL_RETRYABLE_FAILURE);
  RunSeconds(1);
  EXPECT_EQ(Push(), SUCCESS);

  EXPECT_EQ(Push("{}"), LOCAL_RETRYABLE_FAILURE);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("[ProtocolError][400]")));
}

TEST_F(PubSub, KeepsTryingQuietlyThroughNoNetworkABadKeyAndBadReplies) {
  const std::string password = std::exchange(PubSubSettings::Instance()->PRIVATE_KEY_SECRET, "wrong");
  // One fetch is kept through all the obstacles: it retries by itself until good replies return.
  const Task<> fetch = client->FetchToken();
  RunSeconds(4);
  PubSubSettings::Instance()->PRIVATE_KEY_SECRET = password;
  platform.device.isNetworkReachable = false;
  RunSeconds(4);
  EXPECT_THAT(backend.Requests("/oauth2"), IsEmpty());

  platform.device.isNetworkReachable = true;
  backend.SetFault("/oauth2", Fault::Garbage);
  RunSeconds(6);
  EXPECT_THAT(backend.Requests("/oauth2"), SizeIs(2));
  backend.ClearFaults();
  Await(fetch, 4);
  EXPECT_EQ(Push(), SUCCESS);
}

TEST_F(PubSub, TheBackEndAdmitsOnlyACurrentAssertionOfItsKeyAndItsOwnTokens) {
  Await(GoogleJsonWebToken::GetCertificate());
  const std::int64_t now = clock.TimestampSecondsUtc();
  const std::vector<std::string> current = Text::Split(GoogleJsonWebToken::GetJwt(now).value(), '.');
  const std::vector<std::string> stale = Text::Split(GoogleJsonWebToken::GetJwt(now - 3301).value(), '.');
  EXPECT_EQ(Base64::Decode(current[0]), R"({"typ":"JWT","alg":"RS256"})");
  EXPECT_THAT(Json::Parse(*Base64::Decode(current[1])).Members().Keys(),
              ElementsAre("iss", "scope", "aud", "iat", "exp"));

  EXPECT_EQ(StatusOfTokenRequest(Text::Join(current, ".")), 200);
  EXPECT_EQ(StatusOfTokenRequest(Text::Join(stale, ".")), 400);
  // The signature covers header and claims, so one made for other claims does not fit.
  EXPECT_EQ(StatusOfTokenRequest(current[0] + "." + current[1] + "." + stale[2]), 400);

  HttpRequest forged = HttpRequest::Post(TarnalyticsEventsController::PublishEventsUrl(), "{}", "application/json");
  forged.headers.Set("Authorization", "Bearer made-up");
  EXPECT_EQ(Await(SendHttp(forged)).status, 401);
}

TEST_F(PubSub, TheBackEndsFileIsBounded) {
  const std::filesystem::path file = folder.Path() / "backend/published.jsonl";
  Files::WriteAtomically(file, "");
  // The file is grown to 8 MiB before the push, and the new event must still be stored and be the
  // single one read back.
  resize_file(file, 8 << 20);
  Await(client->FetchToken());
  EXPECT_EQ(Push(), SUCCESS);
  EXPECT_THAT(Testing::Published(backend, "user_event"), SizeIs(1));
}

}  // namespace
}  // namespace Tarnic::Tarnalytics
