/*
 * Plays a small Slack-like workspace in which the game can post messages, upload files, list
 * members and channels, and join a channel. `AddMethod` puts one token check in front of every
 * method, and the methods return plain JSON that it wraps as the reply. They all work on the
 * "chat" document, so joining a channel in one request is what lets a later upload to it through.
 * The token lives in "secrets" and reaches the game through the overlay.
 */
#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/data/guid.h"
#include "engine/data/text.h"
#include "engine/io/files.h"
#include "local_backend/routes/routes.h"

// The staff's chat workspace. "chat.json" is {"members", "channels", "messages", "files"}, and what is uploaded is kept
// in the folder "shared". As with the real service, a refusal has status 200 and "ok": false.
namespace LocalBackend {
namespace {

// Counted in code points, not bytes, so accented letters and emoji do not use up the limit faster.
constexpr size_t kMaxMessageCharacters = 40'000;

constexpr std::string_view kFirstWorkspace = R"({
  "members": [{"id": "U001", "name": "alex"}, {"id": "U002", "name": "sam"}],
  "channels": [
    {"id": "C001", "name": "share-logs", "is_member": true},
    {"id": "C002", "name": "app_vantoly", "is_member": false},
    {"id": "C003", "name": "general", "is_member": false}
  ],
  "messages": [],
  "files": []
})";

std::string Token(Site& site) {
  // Made on first use and then kept, so the overlay and the check in `AddMethod` agree, also after
  // a restart.
  Json& token = site.State("secrets").Member("chatToken");
  if (token.IsNull()) token = Engine::Guid::New().ToDigits();
  return token.AsString();
}

Json Accept(Json fields) { return fields.Set("ok", true); }
Json Refuse(std::string_view error) { return Json::Object{{"ok", false}, {"error", error}}; }

/// The channel with that id or "#name", or the member with that id; null when there is none.
Json FindConversation(const Json& chat, const std::string& key) {
  for (const Json& channel : chat["channels"].Items()) {
    // The name counts only with its "#": in the first workspace "#general" finds C003, while
    // "general" finds nothing. The result is a copy, so changing it leaves the workspace as it
    // was.
    if (key == channel["id"].AsString() || key == "#" + channel["name"].AsString()) return channel;
  }
  for (const Json& member : chat["members"].Items()) {
    if (key == member["id"].AsString()) return member;
  }
  return {};
}

Json PostMessage(Site& site, const Request& request) {
  Json& chat = site.State("chat");
  const Json conversation = FindConversation(chat, request.Field("channel"));
  const std::string text = request.Field("text");
  // The first failing check decides the error. Membership is not among them, so a message to a
  // channel that has not been joined is accepted, unlike an upload.
  if (conversation.IsNull()) return Refuse("channel_not_found");
  if (conversation["is_archived"].AsBool()) return Refuse("is_archived");
  if (text.empty()) return Refuse("no_text");
  if (Engine::Text::CountCodePoints(text) > kMaxMessageCharacters) return Refuse("msg_too_long");

  // The message's number serves as the fraction, which keeps stamps apart within one second: the
  // fifth message at 1700000000 gets "1700000000.000005".
  const std::string ts = fmt::format("{}.{:06}", site.Now().ToUnixSeconds(), chat["messages"].Items().size() + 1);
  const Json message = Json::Object{
      {"channel", conversation["id"]}, {"ts", ts}, {"thread_ts", request.Field("thread_ts")}, {"text", text}};
  chat.Member("messages").Add(message);
  return Accept(Json::Object{{"channel", conversation["id"]}, {"ts", ts}, {"message", message}});
}

Json UploadFile(Site& site, const Request& request) {
  Json& chat = site.State("chat");
  const Json conversation = FindConversation(chat, request.Field("channels"));
  if (conversation.IsNull()) return Refuse("channel_not_found");
  // Members have no "is_member", and the default of true lets a file go straight to one. Of the
  // first channels only C001 passes until another is joined.
  if (!conversation["is_member"].AsBool(true)) return Refuse("not_in_channel");

  // The sender's name for the file has no say in where it is kept.
  const std::string path = fmt::format("shared/{}.txt", chat["files"].Items().size() + 1);
  Engine::Files::CreatePrivateFolder(site.StateDir() / "shared");
  // Stored before it is recorded, so a failed write leaves no entry that points at nothing.
  Engine::Files::WriteAtomically(site.StateDir() / path, request.Field("content"));
  const Json file = Json::Object{{"channel", conversation["id"]},
                                 {"thread_ts", request.Field("thread_ts")},
                                 {"title", request.Field("title")},
                                 {"name", request.Field("filename")},
                                 {"path", path}};
  chat.Member("files").Add(file);
  return Accept(Json::Object{{"file", file}});
}

Json ListUsers(Site& site, const Request& /*request*/) {
  return Accept(Json::Object{{"members", site.State("chat")["members"]}});
}

Json ListChannels(Site& site, const Request& request) {
  // A copy, so the filter below shortens the reply and not the workspace.
  Json::Array channels = site.State("chat")["channels"].Items();
  if (request.Field("exclude_archived") == "true") {
    std::erase_if(channels, [](const Json& channel) { return channel["is_archived"].AsBool(); });
  }
  return Accept(Json::Object{{"channels", channels}});
}

Json JoinChannel(Site& site, const Request& request) {
  Json::Array channels = site.State("chat")["channels"].Items();
  // Only an id will do here: "#name" is not looked up as it is in `FindConversation`.
  const auto channel =
      std::ranges::find(channels, request.Field("channel"), [](const Json& each) { return each["id"].AsString(); });
  if (channel == channels.end()) return Refuse("channel_not_found");
  if ((*channel)["is_archived"].AsBool()) return Refuse("is_archived");

  channel->Set("is_member", true);
  // The change was made to a copy of the list, and is lost unless the list is put back. Joining a
  // channel twice succeeds both times.
  site.State("chat").Set("channels", channels);
  return Accept(Json::Object{{"channel", *channel}});
}

void AddMethod(Site& site, const std::string& name, Json (*method)(Site&, const Request&)) {
  site.Post("/chat/api/" + name, [method](Site& asked, const Request& request) {
    const std::string token = request.Field("token");
    // The check runs before the method, so a refused caller changes nothing in the workspace.
    if (token != Token(asked)) return Reply::OfJson(Refuse(token.empty() ? "not_authed" : "invalid_auth"));
    return Reply::OfJson(method(asked, request));
  });
}

}  // namespace

void AddChatRoutes(Site& site) {
  // Filled only when there is none yet, so edits and earlier messages outlast a restart.
  if (Json& chat = site.State("chat"); chat.IsNull()) chat = Json::Parse(kFirstWorkspace);
  AddMethod(site, "chat.postMessage", PostMessage);
  AddMethod(site, "files.upload", UploadFile);
  AddMethod(site, "users.list", ListUsers);
  AddMethod(site, "conversations.join", JoinChannel);
  AddMethod(site, "conversations.list", ListChannels);
  site.OverlaySettings("TarnicServices/DebugTools/InGameEditor",
                       Json::Object{{"slackApiUrl", site.Url("/chat")}, {"slackBotToken", Token(site)}});
}

}  // namespace LocalBackend
