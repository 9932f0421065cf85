#include "editor/console/sharing/log_share.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/core/log.h"

namespace Tarnic::InGame::Editor::Console {
namespace {

using Kind = SlackReply::Kind;

constexpr const char* kNoResponse = "No response from request";
constexpr const char* kUnreadable = "invalid parsing from slack response";
constexpr const char* kSentToBackup = "\nSuccessfully sent on the Slack backup channel! Check on #share-logs";

/// Ends a share, with the error that the user is shown.
class ShareFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

void Report(LogType type, const std::string& line) { Engine::Log::Write(type, std::string(debugLogID) + line); }

[[noreturn]] void Fail(const std::string& line, const std::string& error, LogType type = LogType::Log) {
  Report(type, line);
  throw ShareFailure(error);
}

/// How one step words its failures.
struct Wording {
  /// The whole line, and the error, for a request without a response.
  std::string noResponse;
  std::string noResponseError = kNoResponse;
  /// The starts of the lines for an HTTP error and for a refusal, which go on with the error.
  std::string badStatus;
  std::string refused = badStatus;
  /// Around an HTTP error's status, and between a refusal and its status.
  std::string beforeStatus;
  std::string afterStatus;
  std::string gap = " ";
  LogType refusalType = LogType::Log;
};

void RequireAccepted(const SlackReply& reply, const Wording& wording) {
  if (reply.kind == Kind::Accepted) return;
  if (reply.kind == Kind::NoResponse) Fail(wording.noResponse, wording.noResponseError);
  if (reply.kind == Kind::Unreadable) {
    Fail("Invalid parsing from slack response. " + reply.error, kUnreadable, LogType::Error);
  }
  if (reply.kind == Kind::BadStatus) {
    const std::string error = wording.beforeStatus + reply.status;
    Fail(wording.badStatus + error, error + wording.afterStatus);
  }
  const std::string error = reply.error + wording.gap + reply.status;
  Fail(wording.refused + error, error, wording.refusalType);
}

std::string RequestError(const std::string& recipient) {
  return "Error when sending request to slack channel: " + recipient + ": ";
}

std::string NoResponseToMessage(const std::string& recipient) {
  return "No response from request when sending message to slack channel: " + recipient;
}

Wording MessageWording(const std::string& recipient) {
  return {.noResponse = NoResponseToMessage(recipient) + ": " + kNoResponse, .badStatus = RequestError(recipient)};
}

/// What is wrong with a reply that should have listed users or channels under `key`, if anything.
std::optional<std::string> ListingFault(const SlackReply& reply, std::string_view key) {
  if (reply.kind == Kind::Unreadable) return reply.error;
  if (reply.kind != Kind::Accepted || reply.document[key].IsArray()) return std::nullopt;
  return fmt::format("The reply has no \"{}\".", key);
}

std::optional<std::string> FindId(const Json& listing, std::string_view name) {
  for (const Json& item : listing.Items()) {
    if (item["name"].AsString() == name) return item["id"].AsString();
  }
  return std::nullopt;
}

}  // namespace

LogShare::LogShare(ShareForm form, ShareTarget target, SharedLogs logs)
    : _form(form), _target(std::move(target)), _texts(std::move(logs)), _recipient(_target.name) {}

Task<ShareOutcome> LogShare::Run(std::function<void()> onSending) {
  std::optional<std::string> error;
  try {
    if (_target.isUser) co_await FindUserID();
    onSending();
    co_await PostSummary();
    if (_form == ShareForm::Text) {
      co_await PostMessages();
    } else {
      co_await PostDetail();
      std::string channelID = _recipient;
      if (!_target.isUser) channelID = co_await FindChannelID();
      co_await UploadFile(channelID);
    }
  } catch (const ShareFailure& failure) {
    error = failure.what();
  }
  co_return ShareOutcome{_target, _form == ShareForm::Text && _target.isUser ? _target.name : _texts.AppChannel(),
                         error};
}

Task<> LogShare::FindUserID() {
  const bool isFile = _form == ShareForm::File;
  const std::string& name = _target.name;
  const SlackReply reply = co_await SlackApi::GetSlackMember();
  if (reply.kind == Kind::NoResponse) {
    Fail("No response from users list", isFile ? "No response from users list" : "no response from users list",
         LogType::Error);
  }

  std::string error = kUnreadable;
  if (const auto fault = ListingFault(reply, "members")) {
    if (!isFile) Fail("Invalid parsing from slack response. " + *fault, error, LogType::Error);
    Report(LogType::Error, "Invalid parsing from slack response when finding user id. " + *fault);
  } else {
    RequireAccepted(reply, {.badStatus = "Error when sending request to slack user: " + name + ": "});
    const auto id = FindId(reply.document["members"], name);
    _recipient = id.value_or(name);
    if (id || !isFile) co_return;  // a text share tries an unknown name as it stands

    Report(LogType::Error, "No corresponding user ID found with this user name: " + name);
    error = "no corresponding user ID for " + name;
  }
  Fail("No user found in slack: " + name + ": " + error, error);
}

Task<> LogShare::PostSummary() {
  SlackReply reply = co_await SlackApi::SendCurlSlackRequest(_texts.Summary(), _recipient, "");
  if (reply.IsRefusal("channel_not_found") && !_target.isUser && _recipient != kBackupChannel) {
    reply = co_await PostSummaryToBackup();
  }
  RequireAccepted(reply, MessageWording(_recipient));
  _thread = reply.document["ts"].AsString();
}

Task<SlackReply> LogShare::PostSummaryToBackup() {
  const std::string previous = std::exchange(_recipient, kBackupChannel);
  _target.name = _recipient;
  const std::string notFound = "Error when sending message to slack channel: " + previous + ": channel_not_found.";

  const SlackReply reply = co_await SlackApi::SendCurlSlackRequest(_texts.Summary(), _recipient, "");
  RequireAccepted(reply, {.noResponse = MessageWording(_recipient).noResponse,
                          .badStatus = notFound + "\nFailed to backup on #share-logs channel: ",
                          .afterStatus = _form == ShareForm::File ? " channel_not_found" : "",
                          .refusalType = LogType::Warning});
  Report(LogType::Warning, (_form == ShareForm::File ? notFound : "Channel not found: " + previous) + kSentToBackup);
  co_return reply;
}

Task<> LogShare::PostMessages() {
  for (const std::string& message : _texts.Messages()) {
    RequireAccepted(co_await SlackApi::SendCurlSlackRequest(message, _recipient, _thread), MessageWording(_recipient));
  }
}

Task<> LogShare::PostDetail() {
  const std::optional<std::string> detail = _texts.DetailMessage();
  if (!detail) co_return;

  const std::string silence = "No response from request when sending log detail";
  RequireAccepted(co_await SlackApi::SendCurlSlackRequest(*detail, _recipient, _thread),
                  {.noResponse = NoResponseToMessage(_recipient) + " to share a log detail. Error: " + silence,
                   .noResponseError = silence,
                   .badStatus = RequestError(_recipient)});
}

Task<std::string> LogShare::FindChannelID() {
  const SlackReply reply = co_await SlackApi::GetSlackChannels();
  if (const auto fault = ListingFault(reply, "channels")) {
    Fail("Invalid parsing from slack response when finding channel ID. " + *fault,
         "invalid parsing from slack response for channel ID", LogType::Error);
  }
  RequireAccepted(reply, {.noResponse = "No response from request when getting channel id: " + _recipient,
                          .badStatus = "Error when when getting channel id: " + _recipient + ": ",
                          .gap = ""});

  const std::string name = _recipient.substr(_recipient.starts_with('#') ? 1 : 0);
  if (const auto id = FindId(reply.document["channels"], name)) co_return *id;
  Fail("No corresponding channel ID found with this channel name: " + name, "no corresponding channel ID for " + name,
       LogType::Error);
}

Task<> LogShare::UploadFile(std::string channelID) {
  const auto upload = [&] {
    return SlackApi::SendFileToSlack(_texts.FileContent(), channelID, _texts.FileName(), _thread);
  };
  const SlackReply reply = co_await upload();
  if (!reply.IsRefusal("not_in_channel") || _target.isUser) {
    co_return RequireAccepted(reply, {.noResponse = kNoResponse,
                                      .badStatus = "Error when sending file to slack channel: " + _recipient + ": ",
                                      .refused = RequestError(_recipient)});
  }

  Wording wording{.noResponse = "No response from request when joining channel: " + _recipient,
                  .badStatus = "Error when sending request when joining channel: " + _recipient + ": ",
                  .refused = "Error when joining slack channel: " + _recipient + ": ",
                  .beforeStatus = reply.error + " "};
  RequireAccepted(co_await SlackApi::JoinSlackChannel(channelID), wording);
  wording.refused = RequestError(_recipient);
  RequireAccepted(co_await upload(), wording);
}

}  // namespace Tarnic::InGame::Editor::Console
