/*
 * Plays the game through back-end faults and checks that no credential turns up in its log. Each
 * Visit runs one session from start to quit, then adds the secrets the back end holds and those
 * the requests carried to a map that grows over the whole test. The search comes after the last
 * visit, so a secret from an early session is also sought in what was logged later.
 */
#include <fmt/format.h>

#include <map>

#include "engine/data/text.h"
#include "framework/logging/console_tag_enabler_object.h"
#include "framework/logging/tarn_log.h"
#include "support/backend/test_backend.h"
#include "support/e2e/game_test.h"
#include "support/e2e/soak.h"

namespace LocalBackend {

static void PrintTo(Fault fault, std::ostream* stream) { *stream << Engine::EnumName(fault); }

}  // namespace LocalBackend

namespace Vantoly {
namespace {

using Testing::Fault;

/// The staff program, which logs the most, with every severity and tag switched on.
class Secrets : public Testing::GameTest, public testing::WithParamInterface<Fault> {
 protected:
  Secrets() {
    platform.forcedFrameSeconds = 1.0 / 20;
    config.isStaffProgram = true;
    OverrideSettings("TarnicServices/DebugTools/TarnLogger", R"({"productionOverrideLevel": "USE_EMITTER_LEVEL"})");
  }

  /// Starts, stays away until the tokens are stale, plays, and sends the log to the chat service.
  void Visit() {
    Restart();
    KelvoLog::CreateTagSettingsAsset().SetAllTags(true);
    // A canary: if verbose lines were filtered out, finding no secret would prove nothing.
    Tarnic::Logging::TarnLog::Verbose("The log misses nothing.");
    ASSERT_GT(log.Count("The log misses nothing."), 0);
    Launch();
    Play("start\naway 7200\nautoplay 5\ntap OpenEditor\nwait 1");
    for (const char* button : {"LogsTab", "ShareLogs", "ConfirmShareLogs"}) {
      (void)player.TryTap(button);
      RunSeconds(1);
    }
    Quit();
    GatherSecrets();
  }

  Testing::TestBackend backend{*this};
  /// Each with its kind.
  std::map<std::string, std::string> secrets;

 private:
  // Keyed by the secret itself, so a value met twice is kept once, under the kind assigned last.
  void GatherSecrets() {
    const Json kept = backend.State("secrets");
    secrets[kept["salt"].AsString()] = "salt";
    secrets[kept["chatToken"].AsString()] = "chat token";
    secrets[kept["publisher"]["password"].AsString()] = "key password";
    for (const char* kind : {"tokens", "access_tokens"}) {
      const Json issued = backend.State(kind);
      for (const auto& [token, holder] : issued.Members()) secrets[token] = kind;
    }
    for (const LocalBackend::Request& request : backend.Requests()) {
      for (const char* field : {"token", "signature", "assertion"}) secrets[request.Field(field)] = field;
      secrets[request.BearerToken()] = "bearer token";
    }
    // Log.Count("") below stands for all entries, so an empty key left by a blank field would fail
    // the search.
    secrets.erase("");
  }
};

TEST_P(Secrets, NoneReachesTheLog) {
  // The empty piece stands for every route at once.
  std::vector<std::string> failing{"", "oauth2"};
  if (Testing::IsSoak())
    failing.insert(failing.end(), {"timestamp", "login", "alias", "players-data", ":publish", "/chat/"});

  // Three visits a route: the two routes of the short form make 6 for each fault, the eight of a
  // soak 24.
  for (const std::string& route : failing) {
    // The fault meets a fresh install, and then one that holds tokens.
    backend.SetFault(route, GetParam());
    Visit();
    backend.ClearFaults();
    Visit();
    backend.SetFault(route, GetParam());
    Visit();
    backend.ClearFaults();
    config.dataDir += "-next";
  }

  EXPECT_THAT(log.TakeErrors(), testing::Not(testing::IsEmpty())) << "no fault was noticed";
  for (const char* route : {"login", "oauth2", ":publish", "players-data", "/chat/"}) {
    EXPECT_FALSE(backend.Requests(route).empty()) << route;
  }
  for (const auto& [secret, kind] : secrets) {
    // A secret inside a URL may be logged escaped, so both spellings are sought. A failure names
    // the kind and keeps the value out of the test output.
    EXPECT_EQ(log.Count(secret) + log.Count(Text::EscapeUrl(secret)), 0) << kind;
  }
  fmt::print("{} secrets sought in {} log entries\n", secrets.size(), log.Count(""));
}

INSTANTIATE_TEST_SUITE_P(, Secrets,
                         testing::Values(Fault::Refused, Fault::ServerError, Fault::CutShort, Fault::Garbage),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace Vantoly
