#pragma once

#include <string>

#include "engine/data/json.h"
#include "engine/net/http_message.h"
#include "framework/prelude.h"

namespace Tarnic::InGame::Editor::Console {

/// What the chat service answered.
struct SlackReply {
  enum class Kind {
    NoResponse,
    BadStatus,   ///< an HTTP status outside 200 to 299
    Unreadable,  ///< not a JSON object; `error` says what is wrong with it
    Refused,     ///< `error` is the service's code, such as "channel_not_found"
    Accepted,
  };

  [[nodiscard]] static SlackReply Read(const HttpResponse& response);
  [[nodiscard]] bool IsRefusal(std::string_view code) const { return kind == Kind::Refused && error == code; }

  Kind kind = Kind::NoResponse;
  /// "status code: NotFound, reason phrase: Not Found".
  std::string status;
  std::string error;
  Json document;
};

/// The methods of the chat service that sharing calls, at the address and with the token of the editor's settings.
/// The token goes into the requests and nowhere else.
namespace SlackApi {

/// Posts a message, in a thread unless `threadTs` is empty.
Task<SlackReply> SendCurlSlackRequest(const std::string& text, const std::string& channel, const std::string& threadTs);
Task<SlackReply> SendFileToSlack(std::string content, const std::string& channelID, const std::string& filename,
                                 const std::string& threadTs);
Task<SlackReply> GetSlackMember();
Task<SlackReply> JoinSlackChannel(const std::string& channelID);
Task<SlackReply> GetSlackChannels();

}  // namespace SlackApi
}  // namespace Tarnic::InGame::Editor::Console
