/*
 * Sends the requests of a share to the chat service and sorts what comes back into the kinds of
 * SlackReply. The functions of SlackApi differ in method name and fields; Call adds the address
 * and the timeout from the editor's settings, waits for the response and passes it to
 * SlackReply::Read. Failures are returned as a kind of reply, not thrown, so the caller decides
 * which of them end the share.
 */
#include "editor/console/sharing/slack_api.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "editor/console/sharing/share_types.h"
#include "editor/core/in_game_editor.h"
#include "engine/data/text.h"
#include "engine/net/web_request.h"

namespace Tarnic::InGame::Editor::Console {
namespace {

struct Status {
  int code;
  const char* phrase;
};

// Phrases for a response whose error text has none. A code missing from this table is shown as its
// number.
constexpr std::array<Status, 11> kStatuses{{{200, "OK"},
                                            {400, "Bad Request"},
                                            {401, "Unauthorized"},
                                            {403, "Forbidden"},
                                            {404, "Not Found"},
                                            {413, "Request Entity Too Large"},
                                            {429, "Too Many Requests"},
                                            {500, "Internal Server Error"},
                                            {502, "Bad Gateway"},
                                            {503, "Service Unavailable"},
                                            {504, "Gateway Timeout"}}};

std::string StatusText(const HttpResponse& response) {
  const auto* known = std::ranges::find(kStatuses, response.status, &Status::code);
  const std::string code = std::to_string(response.status);
  std::string phrase = known == kStatuses.end() ? code : known->phrase;
  // Taken before the server's wording can replace the phrase, so the name depends on the code
  // alone.
  const std::string name = Text::Replace(phrase, " ", "");
  // An error comes with the server's own status line.
  if (const size_t at = response.error.find(code + " "); at != std::string::npos) {
    phrase = Text::Trim(std::string_view(response.error).substr(at + code.size()));
  }
  return fmt::format("status code: {}, reason phrase: {}", name, phrase);
}

const std::string& Token() { return InGameEditor::Instance()->slackBotToken; }

/// `whenUnsent` starts the warning for a request that gets no response.
Task<SlackReply> Call(std::string method, HttpFields parts,
                      std::string whenUnsent = "Exception when sending HTTP request: ") {
  // This coroutine goes on after its caller's expression has ended, which is why its parameters
  // are values: references to the temporaries passed in would dangle once it waits.
  const Ref<InGameEditor> settings = InGameEditor::Instance();
  HttpRequest request = HttpRequest::PostMultipart(settings->slackApiUrl + "/api/" + method, std::move(parts));
  request.timeoutSeconds = settings->slackTimeoutSeconds;

  const HttpResponse response = co_await SendHttp(std::move(request));
  SlackReply reply = SlackReply::Read(response);
  // The other kinds are left unlogged here, because a caller may expect some of them and test for
  // them with IsRefusal.
  if (reply.kind == SlackReply::Kind::NoResponse) {
    Engine::Log::Warning(fmt::format("{}{}{}", debugLogID, whenUnsent, response.error));
  }
  co_return reply;
}

}  // namespace

SlackReply SlackReply::Read(const HttpResponse& response) {
  // A protocol error still carries the server's answer, so it goes on to have its status read.
  // Other failures return the default reply, whose kind is NoResponse.
  if (!response.Succeeded() && response.result != HttpResult::ProtocolError) return {};
  const std::string status = StatusText(response);
  // Integer division keeps the first digit: 204 gives 2 and passes, 404 gives 4 and does not.
  if (response.status / 100 != 2) return {Kind::BadStatus, status};

  try {
    const Json document = Json::Parse(response.body);
    // Text such as "[]" is valid JSON and parses without an exception, so the type needs its own
    // check before the fields are read.
    if (!document.IsObject()) return {Kind::Unreadable, status, "The reply is not an object."};
    // A good HTTP status is not yet success: the service reports a refusal in the body, with "ok"
    // false and a code in "error".
    return {document["ok"].AsBool() ? Kind::Accepted : Kind::Refused, status, document["error"].AsString(), document};
  } catch (const JsonError& error) {
    return {Kind::Unreadable, status, error.what()};
  }
}

Task<SlackReply> SlackApi::SendCurlSlackRequest(const std::string& text, const std::string& channel,
                                                const std::string& threadTs) {
  HttpFields parts{{"as_user", "true"}, {"text", text}, {"token", Token()}, {"channel", channel}};
  // The field is left out for an empty stamp, which makes the message start outside a thread.
  if (!threadTs.empty()) parts.Set("thread_ts", threadTs);
  return Call("chat.postMessage", std::move(parts));
}

Task<SlackReply> SlackApi::SendFileToSlack(std::string content, const std::string& channelID,
                                           const std::string& filename, const std::string& threadTs) {
  // The content travels as a form field next to the token. The title keeps the bare name; the
  // extension goes into the file name alone.
  return Call("files.upload", {{"title", filename},
                               {"token", Token()},
                               {"channels", channelID},
                               {"content", std::move(content)},
                               {"filename", filename + ".txt"},
                               {"thread_ts", threadTs}});
}

Task<SlackReply> SlackApi::GetSlackMember() { return Call("users.list", {{"token", Token()}}); }

Task<SlackReply> SlackApi::JoinSlackChannel(const std::string& channelID) {
  return Call("conversations.join", {{"token", Token()}, {"channel", channelID}},
              "Exception when sending HTTP request for joining channelID: " + channelID + ". Exception: ");
}

Task<SlackReply> SlackApi::GetSlackChannels() {
  return Call("conversations.list", {{"token", Token()}, {"exclude_archived", "true"}, {"limit", "1000"}},
              "Exception when sending HTTP request get channels information. Exception: ");
}

}  // namespace Tarnic::InGame::Editor::Console
