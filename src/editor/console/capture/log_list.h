#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/console/capture/log_entry.h"

namespace Tarnic::InGame::Editor::Console {

/// The line between two messages in a shared text.
inline constexpr std::string_view kSeparatorLine = "-------------------------------------\n";

/// What one row of the console displays.
struct LogTemplateContainer {
  std::string logType;
  std::string shortDescription;
  std::string longDescription;
  /// The entry's index.
  int id = 0;
  /// Whether the row is a striped one.
  bool isBackgroundActive = false;
};

using LogEntryPtr = std::shared_ptr<LogEntry>;
using LogContainerPtr = std::shared_ptr<LogTemplateContainer>;

/// An entry together with its row.
class Log {
 public:
  Log(LogEntryPtr entry, LogContainerPtr container)
      : _logEntry(std::move(entry)), _logTemplateContainer(std::move(container)) {}

  [[nodiscard]] const LogEntryPtr& GetLogEntry() const { return _logEntry; }
  [[nodiscard]] const LogContainerPtr& GetLogTemplateContainer() const { return _logTemplateContainer; }
  void SetLogEntry(LogEntryPtr entry) { _logEntry = std::move(entry); }
  void SetLogTemplateContainer(LogContainerPtr container) { _logTemplateContainer = std::move(container); }

 private:
  LogEntryPtr _logEntry;
  LogContainerPtr _logTemplateContainer;
};

/// The entries that have a row, in order. A position outside the list throws `std::out_of_range`.
class LogList {
 public:
  void AddLog(LogEntryPtr entry, LogContainerPtr container);
  /// Pairs each entry with the container at the same position.
  void AddLog(const std::vector<LogEntryPtr>& entries, const std::vector<LogContainerPtr>& containers);
  void Clear() { _logList.clear(); }

  [[nodiscard]] const std::vector<Log>& GetLogList() const { return _logList; }
  [[nodiscard]] const Log& GetLogList(int position) const { return _logList.at(position); }
  [[nodiscard]] int Count() const { return static_cast<int>(_logList.size()); }
  /// Whether it holds that very object.
  [[nodiscard]] bool Contains(const LogEntryPtr& entry) const;
  [[nodiscard]] bool Contains(const LogContainerPtr& container) const;

  [[nodiscard]] std::string ToString() const;
  [[nodiscard]] std::string ToStringOneLog(int position) const;

 private:
  std::vector<Log> _logList;
};

}  // namespace Tarnic::InGame::Editor::Console
