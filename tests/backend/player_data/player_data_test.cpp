/*
 * Runs the online data cache against a local back end and follows values from a setter to the
 * server and back. A setter with the online flag puts its key on a stored list of changes, a
 * "bulk" request sends the listed keys a few seconds later, and a download at the start or through
 * FetchData merges the server's values into the local ones. Tests steer this with faults,
 * relaunches and reinstalls. Upload counts are relative to the end of StartSynced, so that has to
 * run first, and a fault has to be cleared before a value can arrive.
 */
#include "backend/player_data/key_authority.h"
#include "backend/player_data/remote_value.h"
#include "engine/data/numbers.h"
#include "support/backend/backend_test.h"
#include "support/engine/loopback_server.h"

namespace Tarnic::DataCacheNS {
namespace {

using namespace ::testing;
using Testing::Fault;

constexpr std::string_view kSettings = "TarnicServices/AccountProgression/OnlineDataCache";
// These name the bare bool arguments of the setters: the first lists the key for upload, the
// second makes that upload come sooner.
constexpr bool kOnline = true;
constexpr bool kNow = true;

class PlayerDataThreads : public Testing::BackendTest {
 protected:
  /// Starts with nothing left to upload.
  void StartSynced() {
    // A start lists keys of its own, such as the user id. Saving them before the count is taken
    // keeps them out of Uploads().
    StartServices();
    Await(Online().Save());
    _uploadsAtStart = backend.Requests("bulk").size();
  }
  std::size_t Uploads() { return backend.Requests("bulk").size() - _uploadsAtStart; }
  // Compares with text because the server holds numbers as strings: an int 2 arrives as "2".
  bool Arrives(const std::string& key, const Json& text) {
    return RunUntil([&] { return ServerData()[key] == text; }, 12);
  }
  /// Starts an upload that stays unanswered until the faults are cleared.
  Task<> HoldAnUpload() {
    // The fault has to be set before Save, or the request could be answered. Waiting until the
    // request is counted ensures that changes made after this call come too late for its body.
    backend.SetFault("bulk", Fault::Silent);
    const std::size_t before = Uploads();
    const Task<> upload = Online().Save();
    EXPECT_TRUE(RunUntil([&] { return Uploads() > before; }));
    return upload;
  }

 private:
  std::size_t _uploadsAtStart = 0;
};

TEST_F(PlayerDataThreads, MarkedValuesFollowThePlayerToANewDataFolder) {
  StartSynced();
  Online().SetInt("level", 7, kOnline);
  Online().SetFloat("volume", 0.123456789F, kOnline);
  // A double near this size can only step by 128, so the final 1 survives only if the value is
  // never turned into one.
  Online().SetLong("ticks", 639'080'496'000'000'001, kOnline);
  Online().SetObject("pets", std::vector<std::string>{"zebra"}, kOnline);
  Online().SetInt("private", 1);
  // At 4.9 seconds nothing has been sent. The four marked values then leave together, which is why
  // the count is 1 and not 4.
  RunSeconds(4.9);
  EXPECT_EQ(Uploads(), 0);
  ASSERT_TRUE(Arrives("ticks", "639080496000000001"));
  EXPECT_EQ(Uploads(), 1);
  EXPECT_EQ(ServerData()["TarnicUserId"], DeviceId());

  // After this the local data is gone, so what can still be read came from the download. "private"
  // was never marked and is lost.
  Reinstall();
  EXPECT_EQ(Online().GetInt("level"), 7);
  EXPECT_EQ(Online().GetFloat("volume"), 0.123456789F);
  EXPECT_THAT(Online().GetObject<std::vector<std::string>>("pets"), Pointee(ElementsAre("zebra")));
  EXPECT_FALSE(Online().HasDataKey("private"));
  // The download carries no types. This number is too large for an int, so it is kept as text in a
  // file and read back as such.
  EXPECT_EQ(Online().GetStringFromFile("ticks"), "639080496000000001");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Key 'ticks' in DataCacheLocal was identified as a long")));
}

TEST_F(PlayerDataThreads, AKeyGoesUpAsWhatItWasLastAndSaveNowSendsItTwice) {
  StartSynced();
  Online().SetInt("gone", 1, kOnline, kNow);
  // One change marked kNow counts as two uploads within two seconds.
  RunSeconds(2);
  EXPECT_EQ(Uploads(), 2);

  Online().SetInt("level", 1, kOnline);
  Online().SetInt("level", 2, kOnline, kNow);  // listed already, and now sooner
  RunSeconds(1);
  EXPECT_EQ(ServerData()["level"], "2");

  // "gone" exists on the server, so its deletion goes up as empty data. "name" is deleted and then
  // set, and the request carries one entry for it with the last state.
  Online().DeleteKey("gone");
  Online().DeleteKey("name");
  Online().SetStringInFile("name", "Zoe", kOnline);
  Await(Online().Save());
  EXPECT_EQ(Json::Parse(backend.Requests("bulk").back().body)["items"].Dump(),
            R"([{"dataKey":"gone","data":""},{"dataKey":"name","data":"Zoe"}])");
}

TEST_F(PlayerDataThreads, NothingChangedDuringAnUploadIsLost) {
  StartSynced();
  Online().SetInt("a", 1, kOnline);
  Online().SetInt("b", 1, kOnline);
  // The held request carries a=1 and b=1. When it succeeds at last, it must not strike a and b off
  // the list, because both have changed since.
  HoldAnUpload().Forget();
  Online().DeleteKey("a", false, kNow);  // its next upload begins before the changes below have had their turn
  Online().SetStringInFile("a", "text", kOnline);
  Online().SetInt("b", 2, kOnline);
  Online().SetInt("c", 3, kOnline);
  backend.ClearFaults();

  RunSeconds(12);
  EXPECT_EQ(ServerData()["a"], "text");
  EXPECT_EQ(ServerData()["b"], "2");
  EXPECT_EQ(ServerData()["c"], "3");
  // The list itself is kept in the local store. An empty one shows that nothing is still waiting
  // or being sent over and over.
  EXPECT_EQ(Store().GetStringFromFile("OnlineDataCache.DirtyKeys"), R"({"value":[]})");
}

TEST_F(PlayerDataThreads, AFailedUploadIsRetriedOncePerWindow) {
  StartSynced();
  backend.SetFault("bulk", Fault::ServerError);
  Online().SetInt("level", 2, kOnline, kNow);
  // A failed key stays listed but is not retried at once: 12 seconds give three tries in all.
  RunSeconds(12);
  EXPECT_EQ(Uploads(), 3);
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("SendDirtyKeys - Failed to send 1 keys | ")));

  backend.ClearFaults();
  EXPECT_TRUE(Arrives("level", "2"));
}

TEST_F(PlayerDataThreads, AQuitUploadsAndWhatItCannotIsSentAfterTheNextStart) {
  StartSynced();
  Online().SetInt("level", 2, kOnline);
  Online().SetInt("doomed", 1, kOnline);
  // Relaunch quits first, and that quit uploads level 2 without waiting for the usual delay.
  Relaunch();
  EXPECT_EQ(ServerData()["level"], "2");

  // The quit's upload now gets no answer, so the new level and the deletion survive in the stored
  // list alone. The server still has "doomed", and the download of the next start must not
  // overrule the pending deletion.
  backend.SetFault("bulk", Fault::Silent);
  Online().SetInt("level", 3, kOnline);
  Online().DeleteKey("doomed");
  Relaunch();
  EXPECT_FALSE(Online().HasDataKey("doomed")) << "the download brought back a deleted key";
  backend.SetFault("bulk", Fault::Refused);  // loses the request that the quit left behind
  RunSeconds(6);
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("Failed to send 2 keys")));
  backend.ClearFaults();
  EXPECT_TRUE(Arrives("level", "3"));
  EXPECT_FALSE(ServerData().Contains("doomed"));
}

TEST_F(PlayerDataThreads, TheAuthorityOfEachKeyDecidesAConflict) {
  struct Highest final : AKeyComparer {
    // Keeps the remote value only if it is strictly greater: 9 beats a local 5, while 1 does not.
    [[nodiscard]] bool ShouldKeepRemote(std::string_view local, std::string_view remote) const override {
      return ParseNumber<int>(remote) > ParseNumber<int>(local);
    }
  };
  // The settings below refer to the comparer by this name.
  Slot<KeyComparers>().byName.Set("Highest", std::make_unique<Highest>());
  OverrideSettings(kSettings, R"({"gameKeyComparers": [
      {"Key": "server", "AuthorityOverride": "SERVER_AUTHORITY"},
      {"Key": "up", "AuthorityOverride": "CUSTOM_AUTHORITY", "Comparer": "Highest"},
      {"Key": "down", "AuthorityOverride": "CUSTOM_AUTHORITY", "Comparer": "Highest"},
      {"Key": "list", "AuthorityOverride": "SERVER_AUTHORITY"}]})");
  StartSynced();
  const struct {
    const char* key;
    int local;
    const char* remote;
    // "plain" has no entry in the settings and keeps its local 0 against a remote 9, so zero
    // counts as a value. "server" takes the lower 1 over 5. "up" and "down" ask the comparer and
    // end as 9 and 5.
    int merged;
  } cases[] = {{"plain", 0, "9", 0}, {"server", 5, "1", 1}, {"up", 5, "9", 9}, {"down", 5, "1", 5}};
  for (const auto& c : cases) {
    // Set without kOnline, so no pending upload takes part and the authority alone decides.
    Online().SetInt(c.key, c.local);
    SetServerData(c.key, c.remote);
  }
  Online().SetObject("list", std::vector{1});
  // A key that cannot name a file is logged and skipped; the other keys are still merged and
  // FetchData still returns true.
  SetServerData("..", "cannot be a file");
  SetServerData("list", R"({"value":[2]})");

  EXPECT_TRUE(Await(Online().FetchData()));
  for (const auto& c : cases) EXPECT_EQ(Online().GetInt(c.key), c.merged) << c.key;
  EXPECT_THAT(Online().GetObject<std::vector<int>>("list"), Pointee(ElementsAre(2)));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cannot name a file")));
}

TEST(RemoteValue, GuessesTheTypeFromStrictDecimalText) {
  using enum DirtyKey::Type;
  // Spaces around the number and a plus sign are accepted, up to both limits of a 32-bit int.
  for (const char* text : {"0", " -2147483648 ", "+2147483647"})
    EXPECT_EQ(RemoteValue(text).Type(), PLAYER_PREF_INT) << text;
  // A float needs a fraction: -25e-1 is -2.5 and passes, whereas 3.0 and 1e3 below are whole and
  // stay text. So do 2147483648, one above the int limit, and 1e40, which is beyond a float.
  for (const char* text : {"1.5", "-25e-1"}) EXPECT_EQ(RemoteValue(text).Type(), PLAYER_PREF_FLOAT) << text;
  for (const char* text : {"2147483648", "3.0", "1e3", "1e40", "1e999", "NaN", "true", "0x10", "1,5"}) {
    EXPECT_EQ(RemoteValue(text).Type(), FILE_STORAGE_STRING) << text;
  }
}

TEST_F(PlayerDataThreads, APatchAppliesOnceOldestFirstAndItsResultGoesBackUp) {
  StartSynced();
  Online().SetInt("cheat", 1, kOnline);
  Await(Online().Save());
  // The newer patch is listed first, so applying them in list order would leave gems at 10 instead
  // of 50. The timestamps are 2^53 and 2^53 + 1, which would be equal as doubles. Empty data, as
  // for "cheat", deletes the key.
  SetServerData("OnlineDataCache.ServerPatches", R"({"value": [
      {"patchId": "new", "timestamp": 9007199254740993, "data": [{"dataKey": "gems", "data": "50"}]},
      {"patchId": "old", "timestamp": 9007199254740992, "data": [{"dataKey": "gems", "data": "10"},
          {"dataKey": "..", "data": "text"}, {"dataKey": "cheat", "data": ""}]}]})");
  Relaunch();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cannot name a file")));
  EXPECT_EQ(Online().GetInt("gems"), 50);
  ASSERT_TRUE(Arrives("gems", "50"));
  EXPECT_FALSE(ServerData().Contains("cheat"));

  // The patches are still on the server after the reinstall. Gems stay at 20 only if the record of
  // applied patches came back with the player's data; otherwise they would return to 50.
  Online().SetInt("gems", 20, kOnline);
  Online().AcknowledgePatch(Online().GetNonAcknowledgedPatches().at(0));
  Reinstall();
  EXPECT_EQ(Online().GetInt("gems"), 20);
  EXPECT_THAT(Online().GetNonAcknowledgedPatches(), ElementsAre(Field(&ServerPatch::patchId, "old")));
}

TEST_F(PlayerDataThreads, ADeletedAccountStaysDeleted) {
  StartSynced();
  Online().SetObject("pets", std::vector{1}, kOnline);
  // The deletion has to cope with an upload in flight that carries "pets" and a second change that
  // wants to go up at once. Neither may put data back after the account is emptied.
  HoldAnUpload().Forget();
  Online().SetStringInFile("name", "Zoe", kOnline, kNow);
  const Task<bool> deletion = Online().DeleteCurrentAccount(false);
  backend.ClearFaults();
  EXPECT_TRUE(Await(deletion));

  // Later changes must not recreate the account, neither by the timed upload nor by the one on
  // leaving the app.
  Online().SetInt("afterwards", 1, kOnline);
  RunSeconds(20);
  StayAway(1);
  EXPECT_THAT(ServerData().Members(), IsEmpty());
  EXPECT_FALSE(Online().HasDataKey("pets"));
  EXPECT_FALSE(Online().HasDataKey("name"));
}

TEST_F(PlayerDataThreads, AFailedDeletionChangesNothingAndLocalDataCanBeKept) {
  StartSynced();
  Online().SetInt("level", 2, kOnline);
  // The deletion goes through "bulk" as well, so an unreadable reply makes it fail. The level that
  // was waiting is still listed and arrives afterwards.
  backend.SetFault("bulk", Fault::Garbage);
  EXPECT_FALSE(Await(Online().DeleteCurrentAccount(false)));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Failed to delete account | ")));
  backend.ClearFaults();
  EXPECT_TRUE(Arrives("level", "2"));

  Online().SetInt("level", 3, kOnline);
  // With true the local values stay, but the pending level 3 is no longer sent. Six seconds are
  // longer than the usual delay before an upload.
  EXPECT_TRUE(Await(Online().DeleteCurrentAccount(true)));
  Relaunch();
  RunSeconds(6);
  EXPECT_EQ(Online().GetInt("level"), 3);
  EXPECT_THAT(ServerData().Members(), IsEmpty());
}

TEST_F(PlayerDataThreads, OnlyADeviceWithNothingOfItsOwnFailsWithoutTheDownload) {
  // Set before the first start, when the device holds no progress it could go on with, so the
  // missing download fails the service.
  backend.SetFault("players-data", Fault::Refused);
  StartServices();
  EXPECT_EQ(ResponseOf<DataCache>().Details(), "Could not fetch player progression");

  backend.ClearFaults();
  ResetAndStartAgain();
  EXPECT_TRUE(Online().WasAbleToFetchData());

  backend.SetFault("players-data", Fault::Refused);
  // This time an earlier start has left local data. The service succeeds, and WasAbleToFetchData
  // is what tells that the download failed.
  Relaunch();
  EXPECT_EQ(StatusOf<DataCache>(), ServiceStatus::SUCCESS);
  EXPECT_FALSE(Online().WasAbleToFetchData());
  backend.ClearFaults();
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("[FetchData] Failed fetching data : ")));
}

TEST_F(PlayerDataThreads, AReplyWithoutAListIsNotAnEmptyAccount) {
  Testing::LoopbackServer server;
  server.Reply("/players-data", {200, R"({"items":[]})"});
  OverrideSettings(kSettings,
                   Json(Json::Object{{"UrlDataStorage", server.Url()}, {"uploadDataAfterUnfocus", false}}).Dump());
  StartServices();
  EXPECT_TRUE(Online().WasAbleToFetchData());

  // The list is missing, null or of the wrong type. All three count as a failed download, while
  // the real empty array above counts as an account without data.
  for (const char* body : {"{}", R"({"items":null})", R"({"items":"none"})"}) {
    server.Reply("/players-data", {200, body});
    EXPECT_FALSE(Await(Online().FetchData())) << body;
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Items list is null")));
  }
}

TEST_F(PlayerDataThreads, ASaveThatWasOnlinePlaysOnQuietlyWithoutTheBackEndAndCatchesUpLater) {
  StartSynced();
  // Starts without the overlay settings and so without the back end. They are kept aside because
  // the later start needs them to catch up.
  const auto overlays = std::exchange(config.settingsDirs, {});
  EXPECT_EQ(Relaunch(), Outcome::INITIALIZED);
  Online().SetInt("level", 2, kOnline, kNow);
  RunSeconds(20);
  StayAway(1);
  EXPECT_THAT(log.TakeErrors(), IsEmpty());

  config.settingsDirs = overlays;
  Relaunch();
  EXPECT_TRUE(Arrives("level", "2"));
}

TEST_F(PlayerDataThreads, ATokenThatTheBackEndHasLostIsRenewedOnceAtEachStart) {
  // Empties the server's table of tokens while the device keeps its own, which the server then
  // refuses.
  const auto loseTokens = [&] { backend.Edit([](LocalBackend::Site& site) { site.State("tokens") = Json(); }); };
  StartSynced();
  loseTokens();
  Online().SetInt("level", 2, kOnline);
  EXPECT_TRUE(Arrives("level", "2"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("The token is not valid.")));

  loseTokens();
  Online().SetInt("level", 3, kOnline);
  RunSeconds(12);
  // One login from the start and one renewal. The second loss in the same run causes no third,
  // even over 12 seconds.
  EXPECT_EQ(backend.Requests("player/login").size(), 2);

  const auto token = Login().GetAuthToken();
  // A login that fails at the start must leave the stored token in place.
  backend.SetFault("player/login", Fault::ServerError);
  Relaunch();
  EXPECT_EQ(Store().GetString("TarnicAuthToken"), token);

  backend.ClearFaults();
  Relaunch();
  EXPECT_TRUE(Online().WasAbleToFetchData());
  // A new start may renew again, and the level refused before is still listed.
  EXPECT_TRUE(Arrives("level", "3"));
  (void)log.TakeErrors();
}

class UserIdTest : public Testing::PlayerServicesTest {};

TEST_F(UserIdTest, IsTheDeviceIdAtFirstAndNeverReplaced) {
  StartServices();
  RunSeconds(1);
  EXPECT_EQ(Recorded().userProperties.at("user_id"), DeviceId());

  // The id now differs from the device id, is flagged as not yet online, and is on no list. The
  // start has to keep it and list it again, and the emptied list shows that it adds nothing else.
  Get<Identifier::IdentityManager>().SetUserId("veteran");
  Identifier::UserId::SetIsUserIdAlreadySetOnline(false);
  Store().DeleteKey("OnlineDataCache.DirtyKeys");
  Relaunch();
  EXPECT_EQ(Get<Identifier::IdentityManager>().UserId(), "veteran");
  EXPECT_EQ(Store().GetStringFromFile("OnlineDataCache.DirtyKeys"), R"({"value":[{"key":"TarnicUserId","type":3}]})");
}

}  // namespace
}  // namespace Tarnic::DataCacheNS
