/*
 * Opens one message over the list, splits it into a row per line and lets it be copied.
 * ShowLogDetails finds the message by the index written on the clicked row, and _logDetailId then
 * tells SnapshotLogs which message is open. ClearLogDetailList closes the view and BackToConsole
 * refreshes the list as well.
 */
#include <fmt/format.h>

#include <utility>

#include "editor/console/log_system.h"
#include "engine/core/waits.h"
#include "engine/data/numbers.h"
#include "engine/data/text.h"
#include "engine/platform/platform.h"

// The console's detail view: one whole message, a row for each of its lines.
namespace Tarnic::InGame::Editor::Console {
namespace {

constexpr float kLinePadding = 30;
constexpr float kLastLineExtra = 5;
constexpr double kCopiedSeconds = 2;

float HeightCalculation(const Label& text) { return text.PreferredHeight().value_or(0) + kLinePadding; }

}  // namespace

void LogSystem::ShowLogDetails(const LogTemplate& row) {
  // A label that is not a number becomes -1 and is turned away by the range check, as is an index
  // whose row no longer exists.
  const int index = ParseNumber<int>(row.GetIndex()->Text()).value_or(-1);
  if (index < 0 || index >= _logsList.Count()) return;
  const LogTemplateContainer& message = *_logsList.GetLogList(index).GetLogTemplateContainer();

  // Has to come before the next line, because it resets _logDetailId.
  ClearLogDetailList();
  _logDetailId = index;
  _logDetailToCopy = message.longDescription;
  consoleRefs.detailView->SetActive(true);
  consoleRefs.detailTitle->SetText(fmt::format("{} #{}", message.logType, index));
  CellScript::UpdateLogType(*viewRefs.detailedLogType, MarkOf(message.logType));

  const std::vector<std::string> lines = Text::Split(message.longDescription, '\n');
  // The last line is recognised by its address, since an earlier line may hold the same text.
  for (const std::string& line : lines) AddDetailLine(line, &line == &lines.back());
  consoleRefs.detailLines->Content()->RebuildLayout();
  consoleRefs.detailLines->ScrollToTop();
}

void LogSystem::AddDetailLine(const std::string& text, bool isLast) {
  const UiRect& content = *consoleRefs.detailLines->Content();
  LogTemplate& line = *Instantiate(consoleRefs.logDetail, "DetailLine", &content.Object()).Get<LogTemplate>();
  line.GetBackground()->SetColor(StripeColor(_logDetailList.size() % 2 == 0));
  line.GetDescription()->SetText(text);

  UiRect& rect = line.GetBackground()->GetRect();
  rect.SetSize(content.Size());  // the text wraps at this width
  // A preferred height of 40 gives a row of 70, or 75 for the last line. The width has to be set
  // first, as it decides how many lines the text wraps to.
  rect.EditHints().height = HeightCalculation(*line.GetDescription()) + (isLast ? kLastLineExtra : 0);
  _logDetailList.emplace_back(line);
}

void LogSystem::BackToConsole() {
  ClearLogDetailList();
  UpdateViewport();
  _logDetailToCopy.clear();
}

void LogSystem::ClearLogDetailList() {
  _logDetailId.reset();
  consoleRefs.detailView->SetActive(false);
  // The member list is emptied before the rows are destroyed, so it holds no row that is going
  // away.
  for (const Ref<LogTemplate>& line : std::exchange(_logDetailList, {})) line->Object().Destroy();
}

void LogSystem::CopyToClipboard() {
  GetPlatform().SetClipboard(_logDetailToCopy);
  // Copying again restarts the wait, so the notice stays for its full time after the latest copy.
  _copiedRoutine.Stop();
  _copiedRoutine = TextCopiedRoutine();
}

Routine LogSystem::TextCopiedRoutine() {
  viewRefs.copyTextPopup->SetActive(true);
  co_await GameSeconds(kCopiedSeconds);
  viewRefs.copyTextPopup->SetActive(false);
}

}  // namespace Tarnic::InGame::Editor::Console
