#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/console/capture/log_list.h"
#include "editor/console/sharing/share_types.h"
#include "editor/console/view/log_rows.h"
#include "editor/core/console_pane.h"
#include "engine/core/routine.h"
#include "engine/scene/templates.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/text_field.h"

namespace Tarnic::InGame::Editor::Console {

class NotificationView;
class RecyclableScroller;

/// The staff log console. It keeps all that is logged from any thread, lists and filters it, and shares it.
/// It sits on an always-active object and, but for `HandleLog`, belongs to the main thread.
class LogSystem final : public Component, public IConsolePane {
 public:
  /// The button that shows and hides one kind of message.
  struct TypeButton {
    Ref<UiImage> background;
    Ref<UiImage> icon;
    Ref<Label> count;
  };

  struct ViewRefs {
    Ref<TextField> filterText;
    Ref<SceneObject> resetFilterText;
    SpritePtr playSprite;
    SpritePtr pauseSprite;
    Ref<UiImage> playPauseImage;
    Ref<Label> versionBuildInfo;
    Ref<UiImage> detailedLogType;
    TypeButton infoLogs;
    TypeButton warningLogs;
    TypeButton errorLogs;
    Ref<SceneObject> clearLogsRequest;
    Ref<SceneObject> copyTextPopup;
    Ref<NotificationView> notificationView;

    Ref<Button> shareButton;
    /// The share's confirmation.
    Ref<SceneObject> validationPopupRequest;
    Ref<TextField> customShare;
    Ref<Button> yesButton;
    Ref<Button> noButton;
    /// The share's result.
    Ref<SceneObject> validationPopup;
    Ref<UiImage> statusImage;
    SpritePtr successImage;
    SpritePtr failureImage;
    Ref<Label> textPopupStatus;
    Ref<Label> textPopup;
  };

  struct ConsoleRefs {
    Ref<RecyclableScroller> recyclableScroller;
    /// Covers the rows while one message is open.
    Ref<SceneObject> detailView;
    Ref<Label> detailTitle;
    Ref<ScrollView> detailLines;
    /// One line of the open message, with a `LogTemplate`.
    Template logDetail;
  };

  /// Null outside the staff program.
  [[nodiscard]] static Ref<LogSystem> GetInstance();

  // Capture

  /// Queues a message for the next drain. Any thread.
  void HandleLog(const std::string& message, const std::string& stackTrace, EngineLogType type);
  /// Pauses or resumes the drain; messages go on queueing meanwhile.
  void StopRestartRoutine();
  /// Game seconds between two drains.
  [[nodiscard]] float GetRoutineDelay() const { return _routineDelay; }
  void SetRoutineDelay(float seconds) { _routineDelay = seconds; }
  [[nodiscard]] const LogList& GetLogsList() const { return _logsList; }

  // The pane

  static void Show();
  static void Switch();
  void Hide() override;
  [[nodiscard]] bool GetClosed() const { return _closed; }
  void SetClosed(bool isClosed) override { _closed = isClosed; }

  void UpdateViewport() override;
  [[nodiscard]] int GetDisplayedLogsIntCount() const { return static_cast<int>(_displayedLogsInts.size()); }
  [[nodiscard]] const LogTemplateContainer& GetDisplayedLog(int position) const;

  /// Tests the messages kept so far. Later ones stay hidden until it is applied again.
  void FilterText() override;
  void ResetFilterText();
  /// Shows or hides the messages of the type with that name.
  void FilterLogType(std::string_view typeName);

  void ShowLogDetails(const LogTemplate& row);
  void BackToConsole();
  void CopyToClipboard();

  void ClearLogsPopupRequest();
  void CancelClearLogs();
  void ClearLogs();

  // Sharing

  void ShareLogsPopupRequest();
  void CancelShareLogs();
  /// A summary, with all the messages as a file in its thread.
  Task<> ShareLogsWithFile() { return Share(ShareForm::File); }
  /// A summary, with the messages as texts in its thread.
  Task<> ShareLogsWithText() { return Share(ShareForm::Text); }

  /// Whether rows and details start with the time of their message.
  bool showTime = true;
  ViewRefs viewRefs;
  ConsoleRefs consoleRefs;
  /// Raised once, as the console is created.
  Signal<bool> onActivateConsoleEvent;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override { _listener.reset(); }
  bool DestroyUnlessAvailable();
  Routine FillRoutine();
  [[nodiscard]] std::vector<LogEntry> TakeQueue();
  void MoveAll(std::vector<LogEntry> queue);

  void ShowVersion();
  void UpdateLogListToDisplay();
  void CreateLogEntryTransform(const LogEntryPtr& entry);
  void UpdateLogsTransform();
  void UpdateCounters();
  void UpdateButtonsBackgroundColor();
  void EraseDisplayedLogs();
  [[nodiscard]] bool IsVisible(const LogEntry& entry) const;

  void AddDetailLine(const std::string& text, bool isLast);
  void ClearLogDetailList();
  Routine TextCopiedRoutine();

  Task<> Share(ShareForm form);
  [[nodiscard]] SharedLogs SnapshotLogs() const;
  void SetAnswersInteractable(bool isInteractable);
  Routine WaitSharingRoutine();
  Routine WaitPopupRoutine(ShareOutcome outcome);

  /// An entry's index is its position here.
  std::vector<LogEntryPtr> _logs;
  std::vector<LogEntryPtr> _logsInfo;
  std::vector<LogEntryPtr> _logsWarning;
  /// Errors, asserts, exceptions and the unknown types.
  std::vector<LogEntryPtr> _logsError;
  std::vector<LogEntryPtr> _unknownLogs;
  float _routineDelay = 1;
  Routine _runningRoutine;

  /// The rows of the first entries of `_logs`, at the same positions.
  LogList _logsList;
  /// In ascending order.
  std::vector<int> _displayedLogsInts;
  /// The text of the filter while it is on, and by index whether an entry had it when it was applied.
  std::string _filter;
  std::vector<bool> _filterTextLogs;
  bool _isSelectedInfo = true;
  bool _isSelectedWarning = true;
  bool _isSelectedError = true;
  bool _closed = true;

  /// The index of the entry in the detail view, while that is open.
  std::optional<int> _logDetailId;
  std::vector<Ref<LogTemplate>> _logDetailList;
  std::string _logDetailToCopy;
  Routine _copiedRoutine;
  Routine _sharingRoutine;
  Routine _popupRoutine;

  std::mutex _queueMutex;
  std::vector<LogEntry> _logsQueue;
  std::optional<LogListener> _listener;
};

}  // namespace Tarnic::InGame::Editor::Console
