/*
 * Starts one LogShare from the confirmation and shows how it ended. Share picks a target, copies
 * the logs and hands both to LogShare; ResultText words the outcome that comes back and
 * WaitPopupRoutine shows it. Two timed routines, kept in _sharingRoutine and _popupRoutine, undo
 * after their wait what they switched on, so a running one is stopped before its successor starts.
 */
#include <fmt/format.h>

#include <algorithm>

#include "editor/console/log_system.h"
#include "editor/console/sharing/dropdown_handler.h"
#include "editor/console/sharing/log_share.h"
#include "editor/core/in_game_editor.h"
#include "editor/style/tool_kit.h"
#include "engine/core/waits.h"

// The console's side of a share: the confirmation, the locks on its buttons and the result.
namespace Tarnic::InGame::Editor::Console {
namespace {

constexpr double kLockSeconds = 5;
constexpr double kResultSeconds = 5;
constexpr Color kSuccessColor = Color::Hex(0x00A3FF);

// An empty choice, or no dropdown at all, falls back to the default channel for a file and to
// kBackupChannel for a text. A listed choice is passed on as a channel. A typed target is a user
// for a text share, while a file share takes "#dev" as a channel and "@dev" as the user "dev".
ShareTarget ChooseTarget(ShareForm form, const std::string& typed) {
  const bool isFile = form == ShareForm::File;
  const Ref<DropdownHandler> dropdown = DropdownHandler::GetInstance();
  const std::string choice = dropdown ? dropdown->GetDropdownResult() : "";
  if (choice.empty()) return {isFile ? InGameEditor::Instance()->DefaultSlackChannel() : std::string(kBackupChannel)};
  if (choice != CustomChannelEntry) return {choice};

  if (!isFile) return {.name = typed, .isUser = true};
  if (typed.starts_with('#')) return {typed};
  // For "@" alone the search gives npos; the minimum turns that into the size, so the name comes
  // out empty, where substr at npos would throw.
  return {.name = typed.substr(std::min(typed.find_first_not_of('@'), typed.size())), .isUser = true};
}

std::string ResultText(const ShareOutcome& outcome) {
  const auto& [name, isUser] = outcome.target;
  if (outcome.error) {
    return fmt::format("Error sending data to slack {}\n{}\n\n{}", isUser ? "user" : "channel", name, *outcome.error);
  }
  if (outcome.appChannel.empty() && name != kBackupChannel) return "sent on Slack !\n\nEmpty app-name";
  return fmt::format("sent on Slack !\n\n{}{}", isUser ? "user: " : "Check on ", name);
}

}  // namespace

void LogSystem::ShareLogsPopupRequest() {
  if (!_logs.empty()) viewRefs.validationPopupRequest->SetActive(true);
}

void LogSystem::CancelShareLogs() { viewRefs.validationPopupRequest->SetActive(false); }

Task<> LogSystem::Share(ShareForm form) {
  const ShareTarget target = ChooseTarget(form, viewRefs.customShare->Text());
  // Nothing has been locked or hidden at this point, so the confirmation stays open for a name.
  if (target.isUser && target.name.empty()) co_return;

  const auto startSending = [this] {
    CancelShareLogs();
    // An earlier wait would otherwise end partway through the new lock and free the share button
    // too soon.
    _sharingRoutine.Stop();
    _sharingRoutine = WaitSharingRoutine();
  };
  LogShare share(form, target, SnapshotLogs());
  SetAnswersInteractable(false);
  // A file share that cannot find its user leaves the confirmation open, for another try at the name.
  if (form == ShareForm::Text) startSending();
  const ShareOutcome outcome = co_await share.Run(startSending);

  SetAnswersInteractable(true);
  _popupRoutine.Stop();
  _popupRoutine = WaitPopupRoutine(outcome);
}

SharedLogs LogSystem::SnapshotLogs() const {
  // Filled in the order in which SharedLogs declares its fields. The three type counts share one
  // C++ type, so swapping them would still compile.
  SharedLogs logs{_logsList.Count(), _logsInfo.size(), _logsWarning.size(), _logsError.size(), _logsList.ToString()};
  if (_logDetailId) {
    logs.detail = {TypeName(_logs.at(*_logDetailId)->GetLogType()), _logsList.ToStringOneLog(*_logDetailId)};
  }
  return logs;
}

void LogSystem::SetAnswersInteractable(bool isInteractable) {
  viewRefs.yesButton->SetInteractable(isInteractable);
  viewRefs.noButton->SetInteractable(isInteractable);
}

Routine LogSystem::WaitSharingRoutine() {
  viewRefs.shareButton->SetInteractable(false);
  co_await GameSeconds(kLockSeconds);
  viewRefs.shareButton->SetInteractable(true);
}

// Takes the outcome by value, because the routine is still waiting after Share has returned and
// its local is gone.
Routine LogSystem::WaitPopupRoutine(ShareOutcome outcome) {
  const Color color = outcome.error ? Tool::kError : kSuccessColor;
  viewRefs.statusImage->SetSprite(outcome.error ? viewRefs.failureImage : viewRefs.successImage);
  viewRefs.statusImage->SetColor(color);
  viewRefs.textPopupStatus->SetText(outcome.error ? "Failure" : "Successfully");
  viewRefs.textPopupStatus->SetColor(color);
  viewRefs.textPopup->SetText(ResultText(outcome));
  if (outcome.error) {
    Engine::Log::Error(fmt::format("{}Error sending data to slack {}: {}\n{}", debugLogID,
                                   outcome.target.isUser ? "user" : "channel", outcome.target.name, *outcome.error));
  }

  viewRefs.validationPopup->SetActive(true);
  co_await GameSeconds(kResultSeconds);
  viewRefs.validationPopup->SetActive(false);
}

}  // namespace Tarnic::InGame::Editor::Console
