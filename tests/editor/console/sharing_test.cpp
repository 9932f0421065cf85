/*
 * Tests sending the console's messages to Slack, against a test back end that keeps what it
 * receives. The fixture puts two messages in the console; a test then picks a channel or user,
 * confirms, and reads the popup with the result. A share posts a summary first and puts the file
 * or the texts in that summary's thread, so the order of the stored messages matters. Faults set
 * on the back end make single steps fail, and Result also checks that errors are logged on a
 * failure and not on a success.
 */
#include <thread>

#include "analytics/analytics_service.h"
#include "editor/core/in_game_editor.h"
#include "engine/data/text.h"
#include "engine/io/files.h"
#include "identity/application_id_service.h"
#include "storage/data_cache_local.h"
#include "support/backend/test_backend.h"
#include "support/editor/console_test.h"

namespace Testing {
namespace {

using namespace ::testing;
using Tarnic::InGame::Editor::InGameEditor;

// The entry that asks for a typed target; Choose compares with it to decide whether to fill in the
// field.
constexpr std::string_view kCustom = "Custom channel or user";

class LogSharingTest : public ConsoleTest {
 protected:
  LogSharingTest() {
    // The back end is a member and so exists before this body runs, which lets the services find
    // it as they start.
    StartServices<Tarnic::DataCacheLocalNS::DataCacheLocal, Tarnic::Analytics::AnalyticsService,
                  Tarnic::AppId::ApplicationIdService>();
    Open();
    Say("Lions fed");
    Say("Gate stuck", LogType::Warning);
    Drain();
  }

  /// Opens the confirmation and picks an entry, typing the target if it asks for one.
  void Choose(std::string_view entry, const std::string& typed = {}) {
    // The popup can still be open from an earlier share, and then it needs no second tap.
    if (!IsShown("ShareLogsRequest")) TapOn("ShareLogs");
    TapOn("ShareTarget");
    TapOn(entry);
    if (entry != kCustom) return;
    // Clears a target left from an earlier round, which the typing would add to.
    Console().viewRefs.customShare->SetText("");
    TypeInto("CustomShareTarget", typed);
  }

  /// Waits for the result popup to come and go, and answers its texts.
  std::string Result() {
    if (!RunUntil([&] { return IsShown("ShareResult"); }, 30)) return "no result";
    const std::string texts = Text::Join(TextsOf("ShareResult"), "|");
    EXPECT_TRUE(RunUntil([&] { return !IsShown("ShareResult"); }, 5.1));
    // Taking the errors clears them for the next share as well. Both branches name the matcher
    // type, because the two matchers have no common type for the conditional.
    EXPECT_THAT(log.TakeErrors(), texts.starts_with("Failure") ? Matcher<std::vector<std::string>>(Not(IsEmpty()))
                                                               : Matcher<std::vector<std::string>>(IsEmpty()));
    RunSeconds(0.5);  // the time to see it go, before a click that is aimed at what it uncovered
    return texts;
  }

  std::string Share(std::string_view entry, const std::string& typed = {}) {
    Choose(entry, typed);
    TapOn("ConfirmShareLogs");
    return Result();
  }

  [[nodiscard]] Json::Array Chat(std::string_view list) { return backend.State("chat")[list].Items(); }

  TestBackend backend{*this};
};

TEST_F(LogSharingTest, TheFileArrivesInTheSummarysThread) {
  EXPECT_THAT(TextsOf("Version"), ElementsAre("v1.0.0 (1)"));
  EXPECT_EQ(Share("#share-logs"), "Successfully|sent on Slack !\n\nCheck on #share-logs");

  const Json summary = Chat("messages").at(0);
  const Json file = Chat("files").at(0);
  EXPECT_EQ(summary["text"], "*App:* vantoly | *Version:* 1.0.0 | *Build:* 1\n*Logs Count:* 2 | *From:* virtual");
  // A reply is tied to its thread by the time stamp of the message that opened it.
  EXPECT_EQ(file["thread_ts"], summary["ts"]);
  EXPECT_THAT(file["name"].AsString(), MatchesRegex(R"(logs_1\.0\.0\(1\)_vantoly_[0-9_]+ ..:..:.. [AP]M\.txt)"));
  // Reads the copy that the back end stored, so the text is checked as it arrived.
  EXPECT_THAT(Files::Read(folder.Path() / "backend" / file["path"].AsString()).value_or(""),
              AllOf(StartsWith("App: vantoly | Version: 1.0.0 | Build: 1\nLogs Count: 2 | From: virtual\n"
                               "(Info: 1 | Warning: 1 | Error/Assert/Exception: 0)\nDate: "),
                    HasSubstr("] - [0] - Type: Info\nLions fed\n\n" + std::string(37, '-') + "\n["),
                    HasSubstr("] - [1] - Type: Warning\nGate stuck\n")));
}

TEST_F(LogSharingTest, ReachesUsersJoinsChannelsAndFallsBack) {
  // The last channel does not exist, so its file must end up in #share-logs, under C001.
  const struct {
    std::string_view entry;
    const char *typed, *where, *id;
  } cases[] = {{kCustom, "@sam", "user: sam", "U002"},
               {"#app_vantoly", "", "Check on #app_vantoly", "C002"},
               {kCustom, "#general", "Check on #general", "C003"},
               {kCustom, "#nowhere", "Check on #share-logs", "C001"}};
  for (const auto& c : cases) {
    ASSERT_THAT(Share(c.entry, c.typed), AllOf(StartsWith("Successfully"), EndsWith(c.where)));
    EXPECT_EQ(Chat("files").back()["channel"], c.id);
  }
  EXPECT_THAT(backend.Requests("conversations.join"), SizeIs(2));
  // The fallback counts as a success in the popup; the log is where the reason for it is found.
  EXPECT_EQ(log.Count("#nowhere: channel_not_found.\nSuccessfully sent on the Slack backup channel!"), 1);
}

TEST_F(LogSharingTest, AnOpenMessageGoesInTheThreadToo) {
  // Opens the warning and leaves it open, which is what adds a second message to the share.
  TapOn("LogRow1");
  Share("#share-logs");
  const Json::Array messages = Chat("messages");
  ASSERT_THAT(messages, SizeIs(2));
  EXPECT_THAT(messages[0]["text"].AsString(), HasSubstr("*Log Type:* Warning"));
  EXPECT_THAT(messages[1]["text"].AsString(), EndsWith("Type: Warning\nGate stuck```"));
  EXPECT_EQ(messages[1]["thread_ts"], messages[0]["ts"]);
}

TEST_F(LogSharingTest, AFailureAtAnyStepSaysWhy) {
  const char* serverError = "status code: InternalServerError, reason phrase: Internal Server Error";
  // Most cases break one request by a fault. The one with "none" names a method that nothing
  // calls: it fails by itself, as user names are compared with their case and Sam is not sam.
  const struct {
    const char *typed, *method;
    Fault fault;
    std::string why;
  } cases[] = {{"sam", "users.list", Fault::Refused, "user\nsam\n\nNo response from users list"},
               {"sam", "users.list", Fault::Garbage, "invalid parsing from slack response"},
               {"Sam", "none", Fault::Refused, "no corresponding user ID for Sam"},
               {"#general", "postMessage", Fault::CutShort, "channel\n#general\n\nNo response from request"},
               {"#general", "postMessage", Fault::Garbage, "invalid parsing from slack response"},
               {"#general", "conversations.list", Fault::Garbage, "for channel ID"},
               {"#general", "files.upload", Fault::ServerError, serverError},
               {"#general", "conversations.join", Fault::ServerError, std::string("not_in_channel ") + serverError}};
  for (const auto& c : cases) {
    // Removes the fault of the case before, so that one step fails at a time.
    backend.ClearFaults();
    backend.SetFault(c.method, c.fault);
    EXPECT_THAT(Share(kCustom, c.typed), AllOf(StartsWith("Failure|Error sending data to slack "), EndsWith(c.why)));
  }
  // Whichever step failed, no file may have been stored.
  EXPECT_THAT(Chat("files"), IsEmpty());
}

TEST_F(LogSharingTest, AWrongTokenIsRefusedAndNeverShown) {
  InGameEditor::Instance()->slackBotToken = "wrong-secret";
  // A channel and a user are looked up by different requests, so both paths are tried.
  for (const char* typed : {"#general", "sam"}) {
    // Slack refuses a token in the body of a reply whose HTTP status is OK, so the status alone
    // does not tell of the failure.
    EXPECT_THAT(Share(kCustom, typed), EndsWith("\n\ninvalid_auth status code: OK, reason phrase: OK"));
  }
  EXPECT_EQ(log.Count("wrong-secret"), 0);
}

TEST_F(LogSharingTest, AnEmptyNameSendsNothingAndASilentServiceTimesOut) {
  // Nothing is left of the name after the @, and the share has to stop before the first request.
  Choose(kCustom, "@");
  TapOn("ConfirmShareLogs");
  EXPECT_THAT(backend.Requests("/chat/"), IsEmpty());

  // Shortens the wait for a service that gives no answer at all.
  InGameEditor::Instance()->slackTimeoutSeconds = 0.2;
  backend.SetFault("/chat/", Fault::Silent);
  Choose("#share-logs");
  TapOn("ConfirmShareLogs");
  // While a share is under way, a second one can be started neither from the button nor from the
  // popup.
  EXPECT_FALSE(CanTap("ShareLogs"));
  EXPECT_FALSE(Console().viewRefs.yesButton->Interactable());
  EXPECT_THAT(Result(), EndsWith("No response from request"));
  EXPECT_TRUE(Console().viewRefs.yesButton->Interactable());
}

TEST_F(LogSharingTest, ATextShareIsCutInCharactersAndSucceedsOnlyWhole) {
  // The letter is one character but two bytes in UTF-8, so a cut by bytes would give pieces of a
  // different length.
  Say(Text::FromCodePoints(std::u32string(80'000, U'é')));
  Drain();
  Await(Console().ShareLogsWithText());
  EXPECT_THAT(Result(), StartsWith("Successfully"));
  const Json::Array messages = Chat("messages");
  // Two pieces of 39,500 characters hold 79,000, so 80,000 need a third; with the summary that
  // makes four messages.
  ASSERT_THAT(messages, SizeIs(4));
  EXPECT_THAT(messages[1]["text"].AsString(), StartsWith("*Sharing all logs:*\n\n*Logs Count:* 3\n(Info: 2"));
  EXPECT_EQ(Text::CountCodePoints(messages[2]["text"].AsString()), 39'500);
  EXPECT_EQ(messages[3]["thread_ts"], messages[0]["ts"]);

  // The channel is archived between the summary and its thread.
  const Task<> share = Console().ShareLogsWithText();
  while (Chat("messages").size() == messages.size()) std::this_thread::yield();
  // Done once the new summary has been stored, so the share begins in an open channel and its next
  // message meets an archived one.
  backend.Edit([](LocalBackend::Site& site) {
    site.State("chat").Set("channels", Json::Parse(R"([{"id": "C001", "name": "share-logs", "is_archived": true}])"));
  });
  // A summary that arrived without its thread counts as a failure.
  EXPECT_THAT(Result(), AllOf(StartsWith("Failure"), HasSubstr("is_archived")));
}

}  // namespace
}  // namespace Testing
