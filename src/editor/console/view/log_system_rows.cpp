/*
 * Decides which captured messages are displayed and keeps stripes, counters and filter buttons in
 * step with that. _logs holds the entries, _logsList the row made for each, and _displayedLogsInts
 * the indexes of those that pass the filters. Changes to the filters, and clearing, end in
 * UpdateViewport, which rebuilds these in order before the scroller is refreshed. An entry's index
 * is the key that ties the lists together.
 */
#include <fmt/format.h>

#include <utility>

#include "editor/console/log_system.h"
#include "editor/console/view/recyclable_scroller.h"
#include "editor/core/in_game_editor.h"
#include "editor/style/tool_kit.h"
#include "engine/data/text.h"
#include "framework/services/services_manager_events.h"
#include "identity/application_id_service.h"

// The console's list: which messages have a row, the filters, the counters and clearing.
namespace Tarnic::InGame::Editor::Console {
namespace {

constexpr size_t kMaxCount = 999;
constexpr Color kIconOff = Color::Hex(0x666666);
constexpr Color kCountOff = Color::Hex(0x7D7B7B);

// 999 is shown as "999" and 1000 as "999+".
void ShowCount(const LogSystem::TypeButton& button, size_t count) {
  button.count->SetText(count > kMaxCount ? fmt::format("{}+", kMaxCount) : std::to_string(count));
}

void ShowSelection(const LogSystem::TypeButton& button, EngineLogType type, bool isSelected) {
  button.background->SetColor(isSelected ? Tool::kStripe : Tool::kRaised);
  button.icon->SetColor(isSelected ? TypeColor(type) : kIconOff);
  button.count->SetColor(isSelected ? Color::White() : kCountOff);
}

}  // namespace

void LogSystem::OnStart() {
  UpdateCounters();
  UpdateButtonsBackgroundColor();
  ServicesManagerEvents::OnServicesInitialized().Add(this, &LogSystem::ShowVersion);
}

void LogSystem::ShowVersion() {
  // One notice is enough to fill the label, so the handler removes itself.
  ServicesManagerEvents::OnServicesInitialized().Remove(this, &LogSystem::ShowVersion);
  if (const auto application = TryGetService<AppId::ApplicationIdService>()) {
    viewRefs.versionBuildInfo->SetText(fmt::format("v{} ({})", application->Version(), application->BuildNumber()));
  }
}

void LogSystem::Show() { InGameEditor::Instance()->Show(); }

void LogSystem::Switch() { InGameEditor::Instance()->Switch(); }

void LogSystem::Hide() {
  // Drops the rows but keeps the entries in _logs, from which UpdateViewport can make the rows
  // again.
  EraseDisplayedLogs();
  InGameEditor::Instance()->Hide();
}

void LogSystem::UpdateViewport() {
  // The order matters: the stripes are worked out from the list of displayed indexes, and the
  // scroller has to find both finished.
  UpdateLogListToDisplay();
  UpdateLogsTransform();
  UpdateCounters();
  if (!_closed) consoleRefs.recyclableScroller->UpdateRecyclableScroller();
}

// The position counts displayed rows, not captured messages: with indexes 2, 5 and 6 displayed,
// position 1 is message 5. It must be below the number of displayed rows.
const LogTemplateContainer& LogSystem::GetDisplayedLog(int position) const {
  return *_logsList.GetLogList(_displayedLogsInts.at(position)).GetLogTemplateContainer();
}

void LogSystem::UpdateLogListToDisplay() {
  _displayedLogsInts.clear();
  for (const LogEntryPtr& entry : _logs) {
    // An entry whose index is not below the count has no row yet. With 3 rows and entries 0 to 4,
    // rows 3 and 4 are added in order, which keeps a row's place equal to its entry's index.
    if (entry->GetIndex() >= _logsList.Count()) CreateLogEntryTransform(entry);
    if (IsVisible(*entry)) _displayedLogsInts.push_back(entry->GetIndex());
  }
}

void LogSystem::CreateLogEntryTransform(const LogEntryPtr& entry) {
  // The time is written into the texts when the row is made, so a change of showTime reaches
  // existing rows only after they are erased and made again.
  const std::string time = showTime ? entry->GetTime() + " " : "";
  LogTemplateContainer row{.logType = TypeName(entry->GetLogType()),
                           .shortDescription = time + entry->GetLogShortDescription(),
                           .longDescription = time + entry->GetLogDescription(),
                           .id = entry->GetIndex()};
  _logsList.AddLog(entry, std::make_shared<LogTemplateContainer>(std::move(row)));
}

bool LogSystem::IsVisible(const LogEntry& entry) const {
  const size_t index = entry.GetIndex();
  // An index past the end of _filterTextLogs counts as no match while a filter is set. Without a
  // filter the flags are not looked at.
  if (!_filter.empty() && (index >= _filterTextLogs.size() || !_filterTextLogs[index])) return false;
  if (entry.GetLogType() == EngineLogType::Log) return _isSelectedInfo;
  return entry.GetLogType() == EngineLogType::Warning ? _isSelectedWarning : _isSelectedError;
}

/// Stripes every other displayed row, from the first.
void LogSystem::UpdateLogsTransform() {
  // Walks both lists once, side by side, which works because both are in ascending index order.
  // With 2, 5 and 6 displayed, rows 2 and 6 get the stripe and row 5 does not.
  size_t displayed = 0;
  for (const Log& log : _logsList.GetLogList()) {
    LogTemplateContainer& row = *log.GetLogTemplateContainer();
    const bool isDisplayed = displayed < _displayedLogsInts.size() && _displayedLogsInts[displayed] == row.id;
    if (isDisplayed) ++displayed;
    row.isBackgroundActive = isDisplayed && displayed % 2 == 1;
  }
}

void LogSystem::UpdateCounters() {
  ShowCount(viewRefs.infoLogs, _logsInfo.size());
  ShowCount(viewRefs.warningLogs, _logsWarning.size());
  ShowCount(viewRefs.errorLogs, _logsError.size());
}

void LogSystem::FilterLogType(std::string_view typeName) {
  if (typeName == "Log") _isSelectedInfo = !_isSelectedInfo;
  if (typeName == "Warning") _isSelectedWarning = !_isSelectedWarning;
  // MarkOf maps "Assert" and "Exception" to Error too, so these names flip the same switch as
  // "Error".
  if (MarkOf(typeName) == EngineLogType::Error) _isSelectedError = !_isSelectedError;
  UpdateButtonsBackgroundColor();
  consoleRefs.recyclableScroller->Rewind();
  UpdateViewport();
}

void LogSystem::UpdateButtonsBackgroundColor() {
  ShowSelection(viewRefs.infoLogs, EngineLogType::Log, _isSelectedInfo);
  ShowSelection(viewRefs.warningLogs, EngineLogType::Warning, _isSelectedWarning);
  ShowSelection(viewRefs.errorLogs, EngineLogType::Error, _isSelectedError);
}

void LogSystem::FilterText() {
  const std::string filter = Text::ToLower(viewRefs.filterText->Text());
  // The exchange stores the new filter and returns the old one, so the list is rewound just when
  // the filter changed. Both are in lower case, hence "ERR" after "err" is no change.
  if (std::exchange(_filter, filter) != filter) consoleRefs.recyclableScroller->Rewind();
  viewRefs.resetFilterText->SetActive(!filter.empty());

  _filterTextLogs.clear();
  if (!filter.empty()) {
    for (const LogEntryPtr& entry : _logs) {
      // One flag per entry, in the order of _logs, because IsVisible looks them up by index. The
      // entry's own description is searched, so the time shown in front of it never matches.
      _filterTextLogs.push_back(Text::ContainsIgnoreCase(entry->GetLogDescription(), filter));
    }
  }
  UpdateViewport();
}

void LogSystem::ResetFilterText() {
  if (viewRefs.filterText->Text().empty()) return;
  // The field is changed silently and the filter is then run by hand in the next line.
  viewRefs.filterText->SetTextSilently("");
  FilterText();
}

void LogSystem::ClearLogsPopupRequest() {
  if (!_logs.empty()) viewRefs.clearLogsRequest->SetActive(true);
}

void LogSystem::CancelClearLogs() { viewRefs.clearLogsRequest->SetActive(false); }

void LogSystem::ClearLogs() {
  viewRefs.clearLogsRequest->SetActive(false);
  EraseDisplayedLogs();
  // The lists by type go too, since the counters and the totals of a share are their sizes.
  for (auto* list : {&_logs, &_logsInfo, &_logsWarning, &_logsError, &_unknownLogs}) list->clear();
  UpdateViewport();
}

void LogSystem::EraseDisplayedLogs() {
  // Closes the detail view first, as _logDetailId points into the rows that are about to go.
  ClearLogDetailList();
  _displayedLogsInts.clear();
  _logsList.Clear();
  _filterTextLogs.clear();
}

}  // namespace Tarnic::InGame::Editor::Console
