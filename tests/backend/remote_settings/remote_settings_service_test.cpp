/*
 * Checks which remote settings document a player ends up with, and why. A start or forced refresh
 * gets the segmentation file, picks a forced choice, a test group or a baseline from it, and then
 * gets the document of that pick. Stored copies, and finally the shipped document, stand in when a
 * download fails. Most tests change what the back end serves or how it fails, relaunch, and
 * compare the shop's offer, the source and the ordered list of issues. Edits to the baseline or
 * the test reach the server through Publish.
 */
#include "backend/remote_settings/remote_settings_controller.h"
#include "support/backend/remote_settings_test.h"
#include "support/engine/loopback_server.h"

namespace Tarnic::RemoteSettings {
namespace {

using enum REMOTE_FILE_SOURCE;
using testing::_;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using Testing::Fault;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Pair;
using testing::StartsWith;

constexpr std::string_view kSettings = "TarnicServices/LiveOps/RemoteSettings";

// The defaults differ from anything served, so a value that was merely left alone can be
// recognised.
struct Shop {
  std::string offer = "unset";
  int price = 7;
  JSON_FIELDS(offer, price)
};

struct ShopDTO {
  std::optional<Shop> shop;
  JSON_FIELDS(shop)
};

using StandaloneRemoteSettings = Testing::RemoteSettingsTest;

TEST_F(StandaloneRemoteSettings, UsesTheShippedDocumentWithoutAWordInTheLog) {
  StartServices();
  EXPECT_EQ(StatusOf<RemoteSettingsService>(), ServiceStatus::SUCCESS);
  EXPECT_EQ(Remote().RemoteSettingsSource(), SETTINGS_ASSET);
  EXPECT_TRUE(Remote().GetConfig<Json>().Contains("launch_heartbeat"));
  EXPECT_FALSE(Remote().GetConfig<ShopDTO>().shop);
}

TEST_F(StandaloneRemoteSettings, FieldsThatTheDocumentLacksKeepWhatTheyHold) {
  SetRemoteDocument(R"({"shop": {"offer": "cake", "unknown": 1}})");
  StartServices();
  // The document has no price, so the default 7 remains.
  EXPECT_EQ(Remote().GetConfig<ShopDTO>().shop->price, 7);

  ShopDTO mine{Shop{.price = 3}};
  // Overwrites an object that already holds values: the offer is replaced, the price 3 stays
  // because the document lacks it, and the unknown field is ignored.
  Remote().GetConfigOverwrite(mine);
  EXPECT_EQ(ToJsonText(mine), R"({"shop":{"offer":"cake","price":3}})");
}

TEST_F(StandaloneRemoteSettings, FailsWithoutAnyDocument) {
  SetRemoteDocument(R"("")");
  StartServices();
  EXPECT_EQ(StatusOf<RemoteSettingsService>(), ServiceStatus::FAILURE);
  // Both sources are named in the order in which they were tried, joined by a semicolon.
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("REMOTE_OR_CACHED_IS_EMPTY;SETTINGS_ASSET_IS_EMPTY")));
  EXPECT_EQ(Recorded().Last("remote_settings_init_end").parameters["status"], "FAILURE");
}

/// The back end serves the baseline "base" and the test "prices" with the groups "cheap" and "dear", whose documents
/// name them as the shop's offer. The test takes nobody at first.
class OnlineRemoteSettings : public Testing::RemoteSettingsTest {
 protected:
  // Runs after the members are built, so the back end exists when the files are put on it, and
  // before a test starts the services.
  OnlineRemoteSettings() {
    OverrideSettings(kSettings,
                     R"({"webRequestTimeoutSeconds": 30, "defaultBaselineData": {"shop": {"offer": "shipped"}}})");
    const SegmentFilter inFrance{
        .environments = {"prod"}, .platforms = {"android"}, .countries = {"FR"}, .isCountriesWhitelist = true};
    baseline = {
        .baselineId = "base", .segmentFilter = inFrance, .configs = {{"shop", "plain", 4}}, .url = "$FILES/base"};
    // "cheap" alone is given a weight and the rate covers the whole population, so the pick is
    // predictable. As a draft, the test is not offered until its status is "live".
    test = {
        .abTestId = "prices",
        .segmentFilter = inFrance,
        .affectedPopulationRate = 100,
        .groups = {{.groupId = "cheap", .weight = 1, .url = "$FILES/cheap"}, {.groupId = "dear", .url = "$FILES/dear"}},
        .status = "draft"};
    Publish();
    for (const char* name : {"base", "cheap", "dear"}) Serve(name, ToJson(ShopDTO{Shop{name}}));
  }

  void Serve(const std::string& path, const Json& file) {
    backend.Edit([&](LocalBackend::Site& site) { site.State("remote_settings").Set(path, file); });
  }
  void Publish() { Serve("segmentation.json", ToJson(SegmentationFile{{{baseline}}, {{test}}})); }
  void SetTestStatus(std::string status) {
    test.status = std::move(status);
    Publish();
  }

  // Needs a document with a shop, since the optional is read without a check.
  static std::string Offer() { return Remote().GetConfig<ShopDTO>().shop->offer; }
  // Read from the online cache, so the picks follow the player to another device.
  static std::vector<AbGroupPick> History() { return AbGroupPickHistory::Get(Online()).abGroupPicks; }
  static auto Report() { return Recorded().Last("remote_settings_init_end").parameters; }

  Testing::TestBackend backend{*this};
  Baseline baseline;
  AbTest test;
};

TEST_F(OnlineRemoteSettings, DownloadsOnceAndThenOnlyWhatHasChanged) {
  StartServices();
  EXPECT_EQ(Offer(), "base");
  EXPECT_THAT(Report(),
              IsSupersetOf({
                  Pair("source", "INTERNET"),
                  Pair("issues", "SEGMENTATION_FILE_MODIFIED;CONFIG_FILE_MODIFIED"),
                  Pair("configs", R"([{"moduleId":"shop","moduleConfigId":"plain","moduleConfigRevision":4}])"),
                  Pair("picked_config_type", "BASELINE"),
                  Pair("picked_config_id", "base"),
              }));
  EXPECT_FALSE(Report().contains("ab_test_name"));

  Relaunch();
  EXPECT_EQ(Offer(), "base");
  EXPECT_EQ(Remote().RemoteSettingsSource(), DATA_CACHE_UNCHANGED);
  EXPECT_EQ(ResponseOf<RemoteSettingsService>(), ServiceInitializationResponse::Success);
  // The second start sends the tag of its stored copy, and the server can answer that nothing has
  // changed.
  EXPECT_EQ(backend.Requests("/base").back().Header("If-None-Match"), Report()["picked_config_etag"]);

  Serve("base", ToJson(ShopDTO{Shop{"revised"}}));
  Relaunch();
  EXPECT_EQ(Offer(), "revised");
  // Just the document was replaced, so the segmentation file is still answered as not modified.
  EXPECT_THAT(Remote().InitIssues(), ElementsAre("SEGMENTATION_FILE_NOT_MODIFIED", "CONFIG_FILE_MODIFIED"));
}

TEST_F(OnlineRemoteSettings, AFirstLaunchWithoutTheServerUsesTheShippedDocument) {
  backend.SetFault("/remote-settings/", Fault::ServerError);
  StartServices();
  EXPECT_EQ(Offer(), "shipped");
  // The issues show the way down: the download failed, no stored copy was there to replace it, and
  // so the shipped document was used.
  EXPECT_THAT(Remote().InitIssues(), ElementsAre(StartsWith("FAILED_DOWNLOADING_SEGMENTATION_FILE_HTTP/1.1 500"),
                                                 "MISSING_SEGMENTATION_FILE", "REMOTE_OR_CACHED_IS_EMPTY"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Request result: ProtocolError (500)")));
}

TEST_F(OnlineRemoteSettings, NoBadReplyCostsTheStoredCopies) {
  StartServices();
  for (const Fault fault : {Fault::Refused, Fault::ServerError, Fault::CutShort, Fault::Garbage}) {
    SCOPED_TRACE(EnumName(fault));
    // The server has something newer than the stored copy, so an offer of "base" can come only
    // from that copy.
    Serve("base", ToJson(ShopDTO{Shop{"never arrives"}}));
    backend.SetFault("/remote-settings/", fault);
    Relaunch();
    EXPECT_EQ(Offer(), "base");
    EXPECT_EQ(Remote().RemoteSettingsSource(), DATA_CACHE_REFRESH_FAILED);
    EXPECT_THAT(log.TakeErrors(), Each(HasSubstr("DownloadRemoteFile failed")));
  }

  backend.ClearFaults();
  // This arrives complete and parses, but it is not an object, so it must not replace the stored
  // document either.
  Serve("base", Json::Array{"JSON, but not an object"});
  Relaunch();
  EXPECT_EQ(Offer(), "base");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Not a JSON object")));
}

TEST_F(OnlineRemoteSettings, ASilentServerDelaysTheStartByTheTimeOutOnly) {
  StartServices();
  // Shortens the time-out from the fixture's 30 seconds. The silent file may hold up the start for
  // about that long, and the limit of 3 leaves some slack.
  OverrideSettings(kSettings, R"({"webRequestTimeoutSeconds": 1})");
  backend.SetFault("segmentation.json", Fault::Silent);
  Relaunch();
  EXPECT_EQ(Offer(), "base");
  EXPECT_LT(std::stof(Report()["duration"]), 3);
  EXPECT_THAT(log.TakeErrors(), Each(HasSubstr("Request timeout")));
}

TEST_F(OnlineRemoteSettings, ADownloadThatLosesTheRaceIsStillStored) {
  StartServices();
  Serve("base", ToJson(ShopDTO{Shop{"late"}}));
  backend.SetFault("/base", Fault::Silent);
  const Task<> refresh = Remote().ForceRefresh();
  // The first request for "/base" belongs to the start. Waiting for the second makes sure that the
  // download is running before the clock jumps past its 30 seconds.
  ASSERT_TRUE(RunUntil([&] { return backend.Requests("/base").size() == 2; }));
  platform.Advance(30);
  Await(refresh);
  EXPECT_EQ(Offer(), "base");
  EXPECT_EQ(Remote().RemoteSettingsSource(), DATA_CACHE_REFRESH_TIMED_OUT);

  backend.ClearFaults();
  const auto stored = [] {
    return Store().GetObject<CachedRemoteFile>("RemoteSettingsPickedData_baseline_base")->data;
  };
  // The refresh has already settled for the old copy, but the late reply is still written to the
  // store, where a later start can use it.
  EXPECT_TRUE(RunUntil([&] { return stored().find("late") != std::string::npos; }));
}

TEST_F(OnlineRemoteSettings, ADamagedStoredCopyIsDownloadedAgainDespiteItsTag) {
  StartServices();
  const std::string_view key = RemoteSettingsController::kSegmentationFileCacheKey;
  CachedRemoteFile damaged = *Store().GetObject<CachedRemoteFile>(key);
  // The text is cut while the tag stays valid. Sending that tag would bring a reply of "not
  // modified" and leave the damage in place, so the file has to be requested in full.
  damaged.data.resize(20);
  Store().SetObject(key, damaged);

  Relaunch();
  EXPECT_THAT(Remote().InitIssues(), ElementsAre("SEGMENTATION_FILE_MODIFIED", "CONFIG_FILE_NOT_MODIFIED"));
}

TEST_F(OnlineRemoteSettings, ARefreshThatGetsNoDocumentKeepsTheOneItHas) {
  Testing::LoopbackServer server;
  StartServices();
  baseline.url = server.Url("/document");
  Publish();
  // The stored copy is unusable too, so neither the server nor the store can supply a document and
  // the refresh has to keep the one in use.
  Store().SetObject("RemoteSettingsPickedData_baseline_base", CachedRemoteFile{.data = "damaged"});

  for (const std::string& body : {std::string(), std::string(100'000, 'x')}) {
    server.Reply("/document", {200, body});
    Await(Remote().ForceRefresh());
    EXPECT_EQ(Offer(), "base");
    EXPECT_EQ(Remote().InitIssues().back(), "MISSING_CONFIG_FILE");
  }
  // Both rounds together leave one entry, so the two bad bodies are not logged alike. The entry
  // must stay under 1000 characters though one body has 100,000.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::SizeIs(testing::Lt(1000U)))) << "the body is cut for the log";
}

TEST_F(OnlineRemoteSettings, AGroupSticksOnEveryDeviceUntilItsTestEnds) {
  SetTestStatus("live");
  StartServices();
  EXPECT_EQ(Offer(), "cheap");

  // A new draw would now give "dear", so "cheap" proves that the earlier pick is remembered.
  std::swap(test.groups[0].weight, test.groups[1].weight);
  Publish();
  Relaunch();
  EXPECT_EQ(Offer(), "cheap");
  // The local copy of the pick is gone as well; it comes back with the player's online data.
  Reinstall();
  EXPECT_EQ(Offer(), "cheap");
  EXPECT_THAT(Report(), IsSupersetOf({Pair("picked_config_id", "prices/cheap"), Pair("ab_test_name", "prices"),
                                      Pair("ab_group_name", "cheap")}));

  SetTestStatus("closed");
  Relaunch();
  EXPECT_EQ(Offer(), "base");
  EXPECT_THAT(Remote().InitIssues(), Contains("AB_GROUP_NOT_FOUND"));
  EXPECT_EQ(Report()["last_ab_group_name"], "cheap");

  // Making the test live again neither revives the ended pick nor draws a new one.
  SetTestStatus("live");
  Relaunch();
  EXPECT_EQ(Offer(), "base");
}

TEST_F(OnlineRemoteSettings, AGroupEndsWhenThePlayerLeavesItsSegment) {
  SetTestStatus("live");
  StartServices();
  // The app's version is above 0.1, so the player no longer matches the filter. The pick stays in
  // the history, marked as passed.
  test.segmentFilter.maxVersion = "0.1";
  Publish();
  Await(Remote().ForceRefresh());
  EXPECT_EQ(Offer(), "base");
  EXPECT_THAT(History(), ElementsAre(testing::Field(&AbGroupPick::isPassed, true)));
}

TEST_F(OnlineRemoteSettings, AForcedPickWinsAndLeavesTheHistoryAlone) {
  SetTestStatus("live");
  StartServices();
  const std::vector<AbGroupPick> history = History();

  Await(Remote().ForceAbGroupAndRefresh("prices", "dear"));
  EXPECT_EQ(Offer(), "dear");
  // The forced pick is stored, so it also decides the next start.
  Relaunch();
  EXPECT_EQ(Offer(), "dear");
  EXPECT_THAT(Remote().InitIssues(), ElementsAre(_, "FORCING_AB_TEST", _));

  Await(Remote().ForceBaselineAndRefresh("base"));
  EXPECT_EQ(Offer(), "base");
  // A forced group that does not exist does not fail the refresh: the player gets the remembered
  // group "cheap".
  Await(Remote().ForceAbGroupAndRefresh("prices", "no such group"));
  EXPECT_EQ(Offer(), "cheap");
  Await(Remote().ClearForcedAndRefresh());
  EXPECT_FALSE(ForcedPick::IsAnyForced());
  // Compared as a whole, so a forced pick may neither add an entry nor alter one.
  EXPECT_EQ(History(), history);
}

TEST_F(OnlineRemoteSettings, AFilterWithABadVersionFailsTheStartUntilTheFileIsMended) {
  // A version that cannot be read fails the service instead of counting as no limit. Once the file
  // is mended, a new start succeeds.
  baseline.segmentFilter.minVersion = "soon";
  Publish();
  StartServices();
  EXPECT_EQ(StatusOf<RemoteSettingsService>(), ServiceStatus::FAILURE);
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr(R"("soon" is not a version number)")));

  baseline.segmentFilter.minVersion = "0.1";
  Publish();
  ResetAndStartAgain();
  EXPECT_EQ(Offer(), "base");
}

using ExampleRemoteSettings = Testing::RemoteSettingsTest;

TEST_F(ExampleRemoteSettings, EveryFileOfTheLocalBackEndCanBeHad) {
  const Testing::TestBackend backend{*this};
  StartServices();
  const auto file = Remote().SegmentationFile();
  // Reads the settings anew at each call, so it sees the document of the latest refresh.
  const auto interval = [] {
    return Remote().GetConfig<Json>()["launch_heartbeat"]["secondsBetweenHeartbeats"].AsInt();
  };

  // at() throws if the segmentation file has no test or fewer than two groups. The intervals
  // differ, 30 for this group and 60 for the baseline, so each check shows that its own document
  // was loaded.
  Await(Remote().ForceAbGroupAndRefresh(file->abTests->at(0).abTestId, file->abTests->at(0).groups.at(1).groupId));
  EXPECT_EQ(interval(), 30);
  Await(Remote().ForceBaselineAndRefresh(file->baselines->at(0).baselineId));
  EXPECT_EQ(interval(), 60);
  Quit();  // while the back end is there to take the last upload
}

}  // namespace
}  // namespace Tarnic::RemoteSettings
