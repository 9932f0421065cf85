/*
 * Runs the back end beside each test and talks to it through the engine's own HTTP calls, then
 * checks the answers, the recorded requests or the files left in its state folder. A login signed
 * with the salt from that state yields a token, and the token opens the data of one player. Faults
 * are set per route and last until they are changed or cleared. The last test starts the back end
 * directly, without the engine, to try its lock and its stored secrets.
 */
#include <fmt/format.h>
#include <sys/stat.h>

#include "engine/data/bcrypt.h"
#include "engine/io/files.h"
#include "engine/net/web_request.h"
#include "support/backend/test_backend.h"
#include "support/engine/engine_test.h"

namespace Testing {
namespace {

using namespace Engine;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class LocalBackendThreads : public EngineTest {
 protected:
  // Blocks until the answer is in, so a test that needs two requests open at once calls SendHttp
  // itself.
  HttpResponse Send(HttpRequest request) { return Await(SendHttp(std::move(request))); }

  // The signature is the bcrypt hash of the id directly followed by the timestamp. A login made
  // with secondsAgo signs the old time too, so its signature still matches and only its age can
  // get it refused.
  HttpResponse LogIn(const std::string& id, const std::string& salt, int secondsAgo = 0) {
    const std::string timestamp = std::to_string(DateTime::UtcNow().ToUnixSeconds() - secondsAgo);
    return Send(HttpRequest::PostForm(
        backend.Url("/api/a.b/signed/player/login"),
        {{"id", id}, {"timestamp", timestamp}, {"signature", Bcrypt::Hash(id + timestamp, salt).value()}}));
  }
  std::string Salt() { return backend.State("secrets")["salt"].AsString(); }
  std::string TokenOf(const std::string& id) { return Json::Parse(LogIn(id, Salt()).body)["data"]["token"].AsString(); }

  // Takes the request by value, so one prepared request can be sent again under another token.
  HttpResponse SendAs(const std::string& token, HttpRequest request) {
    request.headers.Set("Authorization", "Bearer " + token);
    return Send(std::move(request));
  }

  TestBackend backend{*this};
};

TEST(Bcrypt, HashesWithABcryptSaltAndRefusesAnyOther) {
  EXPECT_EQ(Bcrypt::Hash("U*U", "$2a$05$CCCCCCCCCCCCCCCCCCCCC."),
            "$2a$05$CCCCCCCCCCCCCCCCCCCCC.E5YPO9kmyuRGyh0XouQYb4YMJKvyOeW");
  // No salt at all, one too short, one of another scheme and a bcrypt salt cut short: each gives
  // nullopt and no hash.
  for (const char* salt : {"", "ab", "$1$abcdefgh", "$2a$10$short"}) EXPECT_EQ(Bcrypt::Hash("a", salt), std::nullopt);
}

TEST_F(LocalBackendThreads, AdmitsOnlyAFreshSignatureWithItsSalt) {
  EXPECT_EQ(LogIn("ann", Salt()).status, 200);
  EXPECT_EQ(LogIn("ann", Bcrypt::NewSalt()).status, 401);
  // 301 seconds is just over five minutes.
  EXPECT_EQ(LogIn("ann", Salt(), 301).status, 401);
}

TEST_F(LocalBackendThreads, KeepsEachPlayersDataBehindTheirToken) {
  const auto upsert = [&](std::string_view items) {
    return HttpRequest::Post(backend.Url("/players-data/bulk"),
                             fmt::format(R"({{"entityId":"a.b","items":{}}})", items), "application/json");
  };
  const auto list = HttpRequest::Get(backend.Url("/players-data?entityId=a.b"));
  const std::string ann = TokenOf("ann");

  EXPECT_EQ(SendAs(ann, upsert(R"([{"dataKey":"k","data":"1"}])")).status, 200);
  // The second item spells its key differently and has no data, which fails the whole batch. The
  // list below still shows "1", so the valid first item was not stored either.
  EXPECT_EQ(SendAs(ann, upsert(R"([{"dataKey":"k","data":"2"},{"data_key":"k"}])")).status, 400);
  EXPECT_EQ(SendAs(ann, list).body, R"({"items":[{"app_entity_id":"a.b","data_key":"k","user_id":"ann","data":"1"}]})");
  EXPECT_EQ(SendAs(TokenOf("bob"), list).body, R"({"items":[]})");
  // A player's id is no token, even when that player exists.
  EXPECT_EQ(SendAs("ann", list).status, 401);
  EXPECT_EQ(Send(list).status, 401);
}

TEST_F(LocalBackendThreads, AFaultSpoilsItsOwnRouteOnly) {
  const struct {
    Fault fault;
    HttpResult result;
  } cases[] = {{Fault::Refused, HttpResult::ConnectionError},
               {Fault::ServerError, HttpResult::ProtocolError},
               {Fault::CutShort, HttpResult::ConnectionError},
               {Fault::Garbage, HttpResult::Success}};
  // Garbage still counts as a Success, so for that case only the check of the body shows that the
  // fault had an effect. The request to /clock goes out while the fault on /ip is still set.
  for (const auto& c : cases) {
    backend.SetFault("/ip", c.fault);
    const HttpResponse response = Send(HttpRequest::Get(backend.Url("/ip")));
    EXPECT_EQ(response.result, c.result) << EnumName(c.fault) << ": " << response.error;
    EXPECT_THAT(response.body, ::testing::Not(HasSubstr("203.0.113.7")));
    EXPECT_TRUE(Send(HttpRequest::Get(backend.Url("/clock"))).Succeeded());
  }
}

TEST_F(LocalBackendThreads, ASlowRouteWaitsForTheClockAndASilentOneForItsRelease) {
  backend.SetFault("/clock", Fault::Slow, 3600);
  backend.SetFault("/ip", Fault::Silent);
  const DateTime start = DateTime::UtcNow();
  const auto time = SendHttp(HttpRequest::Get(backend.Url("/clock")));
  const auto address = SendHttp(HttpRequest::Get(backend.Url("/ip")));
  // Both requests must have arrived before the clock moves. A slow one that came in later would
  // begin its hour after the jump and keep waiting.
  ASSERT_TRUE(RunUntil([&] { return backend.Requests().size() == 2; }, 10));

  platform.Advance(3600);
  // The start was taken before sending, so a date an hour later shows that the answer was made
  // after the wait.
  EXPECT_GE(DateTime::Parse(Await(time).Header("date").value()), start.AddHours(1));
  EXPECT_FALSE(address.IsDone());
  backend.ClearFaults();
  EXPECT_TRUE(Await(address).Succeeded());
}

/// Started under a umask that closes nothing, so that only the back end's own care keeps its state private.
class LocalBackendPrivacyThreads : public EngineTest {
 protected:
  // This body runs before the members are destroyed, so the back end shuts down under the restored
  // umask.
  ~LocalBackendPrivacyThreads() override { umask(_umask); }

  // Must stay above the back end: members are initialised in the order of their declaration, and
  // the umask has to be open before the first file is made.
  const mode_t _umask = umask(0);
  TestBackend backend{*this};
};

TEST_F(LocalBackendPrivacyThreads, KeepsEachFolderAndFileToItsOwner) {
  namespace fs = std::filesystem;
  // Plants the token "t" that the publish request below presents. The cast matters, as a shift by
  // 40 would overflow an int.
  backend.Edit([](LocalBackend::Site& site) { site.State("access_tokens").Member("t") = std::int64_t{1} << 40; });
  HttpRequest publish =
      HttpRequest::Post(backend.Url("/v1/projects/vantoly-local/topics/user_event:publish"),
                        R"({"messages": [{"attributes": {"a": "b"}, "data": "e30="}]})", "application/json");
  publish.headers.Set("Authorization", "Bearer t");
  ASSERT_EQ(Await(SendHttp(publish)).status, 200);

  const fs::path state = folder.Path() / "backend";
  const auto mode = [](const fs::path& path) {
    return fmt::format("{:o}", static_cast<int>(status(path).permissions()));
  };
  // Proves that the walk below meets a published message and a nested settings folder, and does
  // not pass for want of files.
  ASSERT_TRUE(fs::exists(state / "published.jsonl"));
  ASSERT_TRUE(fs::exists(state / "settings/TarnicServices/Core"));
  EXPECT_EQ(mode(state), "700");
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(state)) {
    EXPECT_EQ(mode(entry.path()), entry.is_directory() ? "700" : "600") << entry.path();
  }
}

TEST(LocalBackendStateThreads, IsLockedWhileInUseAndKeptForTheNextStart) {
  const TempDir folder;
  const auto start = [&] { return LocalBackend::Backend(folder.Path(), std::chrono::system_clock::now); };
  const Json secrets = [&] {
    // The first back end lives until this lambda returns, so the second start meets its lock and
    // the one after the lambda does not.
    auto first = start();
    EXPECT_THAT(start, ThrowsMessage<IoError>(HasSubstr("in use by another running back end")));
    return first.State("secrets");
  }();
  EXPECT_EQ(start().State("secrets"), secrets);

  // The back end of the line above was a temporary and is gone by now, so the start fails for the
  // damaged file and not for the lock.
  folder.Write("secrets.json", "{");
  EXPECT_THAT(start, ThrowsMessage<IoError>(HasSubstr("secrets.json is damaged")));
}

}  // namespace
}  // namespace Testing
