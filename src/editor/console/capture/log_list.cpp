#include "editor/console/capture/log_list.h"

#include <algorithm>

namespace Tarnic::InGame::Editor::Console {

void LogList::AddLog(LogEntryPtr entry, LogContainerPtr container) {
  _logList.emplace_back(std::move(entry), std::move(container));
}

void LogList::AddLog(const std::vector<LogEntryPtr>& entries, const std::vector<LogContainerPtr>& containers) {
  for (size_t i = 0; i < entries.size(); ++i) AddLog(entries[i], containers.at(i));
}

bool LogList::Contains(const LogEntryPtr& entry) const {
  return std::ranges::find(_logList, entry, &Log::GetLogEntry) != _logList.end();
}

bool LogList::Contains(const LogContainerPtr& container) const {
  return std::ranges::find(_logList, container, &Log::GetLogTemplateContainer) != _logList.end();
}

std::string LogList::ToString() const {
  std::string text;
  for (const Log& log : _logList) text.append(log.GetLogEntry()->ToString()).append("\n\n").append(kSeparatorLine);
  return text;
}

std::string LogList::ToStringOneLog(int position) const { return GetLogList(position).GetLogEntry()->ToString(); }

}  // namespace Tarnic::InGame::Editor::Console
