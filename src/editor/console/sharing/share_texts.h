#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/console/sharing/share_types.h"
#include "engine/data/date_time.h"

namespace Tarnic::InGame::Editor::Console {

/// Words the messages and the file of one share.
class ShareTexts {
 public:
  /// Notes the application, the device and the time as they are now.
  explicit ShareTexts(SharedLogs logs);

  [[nodiscard]] std::string Summary() const;
  /// The open message for the thread of a file share, if one is open.
  [[nodiscard]] std::optional<std::string> DetailMessage() const;
  [[nodiscard]] std::string FileContent() const;
  [[nodiscard]] std::string FileName() const;
  /// What a text share puts in its thread, cut up when it is too long for one message.
  [[nodiscard]] std::vector<std::string> Messages() const;
  [[nodiscard]] std::string AppChannel() const { return _application ? "app_" + _application->slug : ""; }

 private:
  struct Application {
    std::string slug;
    std::string version;
    int buildNumber = 0;
  };

  [[nodiscard]] std::string TypeCounts() const;
  [[nodiscard]] std::string DateAndDevice() const;

  SharedLogs _logs;
  std::optional<Application> _application;
  Engine::DateTime _now;
  std::string _deviceModel;
  std::string _deviceType;
  std::string _deviceName;
};

/// Consecutive pieces of 39,500 characters, the last with the rest.
[[nodiscard]] std::vector<std::string> ListSeparation(std::string_view text);

}  // namespace Tarnic::InGame::Editor::Console
