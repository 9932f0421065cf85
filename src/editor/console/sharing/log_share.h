#pragma once

#include <functional>
#include <optional>
#include <string>

#include "editor/console/sharing/share_texts.h"
#include "editor/console/sharing/slack_api.h"

namespace Tarnic::InGame::Editor::Console {

/// One share's conversation with the chat service. Each step waits for the one before it, and the first that fails
/// logs why and ends the share.
class LogShare final : public Owner {
 public:
  LogShare(ShareForm form, ShareTarget target, SharedLogs logs);

  /// Calls `onSending` once it is past finding the target.
  Task<ShareOutcome> Run(std::function<void()> onSending);

 private:
  Task<> FindUserID();
  Task<> PostSummary();
  Task<SlackReply> PostSummaryToBackup();
  Task<> PostMessages();
  Task<> PostDetail();
  Task<std::string> FindChannelID();
  Task<> UploadFile(std::string channelID);

  ShareForm _form;
  ShareTarget _target;
  ShareTexts _texts;
  /// The target as the service knows it: a channel's name or a user's id.
  std::string _recipient;
  /// The summary's time stamp, which is the key of its thread.
  std::string _thread;
};

}  // namespace Tarnic::InGame::Editor::Console
