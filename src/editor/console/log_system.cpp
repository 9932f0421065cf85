#include "editor/console/log_system.h"

#include <utility>

#include "editor/console/notifications/notification_view.h"
#include "editor/core/in_game_editor.h"
#include "engine/core/waits.h"
#include "framework/components/component_extensions.h"

// The console's life and its capture of the log. The rest is in view/ and sharing/.
namespace Tarnic::InGame::Editor::Console {

Ref<LogSystem> LogSystem::GetInstance() { return Slot<Ref<LogSystem>>(); }

void LogSystem::OnCreate() {
  if (DestroyUnlessAvailable()) return;
  Slot<Ref<LogSystem>>() = this;
  onActivateConsoleEvent.Raise(true);
  _runningRoutine = FillRoutine();
}

void LogSystem::OnEnable() {
  if (DestroyUnlessAvailable()) return;
  _listener.emplace([this](const Engine::LogEntry& entry) { HandleLog(entry.message, entry.trace, entry.type); },
                    LogListener::Traces::With);
}

bool LogSystem::DestroyUnlessAvailable() {
  if (InGameEditor::IsAvailable()) return false;
  ComponentHelpers::ForceDestroy(Object());
  return true;
}

void LogSystem::HandleLog(const std::string& message, const std::string& stackTrace, EngineLogType type) {
  LogEntry entry = LogEntry::Capture(message, stackTrace, type);
  const std::scoped_lock lock(_queueMutex);
  _logsQueue.push_back(std::move(entry));
}

void LogSystem::StopRestartRoutine() {
  const bool wasRunning = _runningRoutine.IsRunning();
  if (wasRunning) {
    _runningRoutine.Stop();
  } else {
    _runningRoutine = FillRoutine();
  }
  viewRefs.playPauseImage->SetSprite(wasRunning ? viewRefs.playSprite : viewRefs.pauseSprite);
}

Routine LogSystem::FillRoutine() {
  do {
    co_await GameSeconds(_routineDelay);
    if (std::vector<LogEntry> queue = TakeQueue(); !queue.empty()) {
      MoveAll(std::move(queue));
      UpdateViewport();
    }
  } while (IsEnabled());
}

/// No thread waits for a drain, and what the drain itself logs is kept for the next one.
std::vector<LogEntry> LogSystem::TakeQueue() {
  const std::scoped_lock lock(_queueMutex);
  return std::exchange(_logsQueue, {});
}

void LogSystem::MoveAll(std::vector<LogEntry> queue) {
  for (LogEntry& queued : queue) {
    queued.SetIndex(static_cast<int>(_logs.size()));
    const LogEntryPtr& entry = _logs.emplace_back(std::make_shared<LogEntry>(std::move(queued)));
    switch (entry->GetLogType()) {
      case EngineLogType::Log: _logsInfo.push_back(entry); break;
      case EngineLogType::Warning: _logsWarning.push_back(entry); break;
      default: _logsError.push_back(entry);
    }
    if (!IsKnown(entry->GetLogType())) _unknownLogs.push_back(entry);
    viewRefs.notificationView->TryShowNotification(*entry);
  }
}

}  // namespace Tarnic::InGame::Editor::Console
