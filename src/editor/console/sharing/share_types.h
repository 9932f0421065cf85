#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tarnic::InGame::Editor::Console {

/// Starts every line that sharing logs.
inline constexpr std::string_view debugLogID = "InGameEditor: Sharing Logs: ";
/// The choice of target that asks for a typed one.
inline constexpr std::string_view CustomChannelEntry = "Custom channel or user";
/// Takes the shares whose channel does not exist.
inline constexpr std::string_view kBackupChannel = "#share-logs";

enum class ShareForm { File, Text };

struct ShareTarget {
  /// A channel with its "#", or a user's name.
  std::string name;
  bool isUser = false;
};

/// The console as it was when a share began; it may be cleared or closed before that ends.
struct SharedLogs {
  struct Detail {
    std::string typeName;
    std::string text;
  };

  int count = 0;
  size_t infoCount = 0;
  size_t warningCount = 0;
  size_t errorCount = 0;
  std::string text;
  /// The message that is open in the detail view.
  std::optional<Detail> detail;
};

struct ShareOutcome {
  /// Where it went in the end, or failed to go.
  ShareTarget target;
  /// Empty without the application's id.
  std::string appChannel;
  /// Why it failed, if it did.
  std::optional<std::string> error;
};

}  // namespace Tarnic::InGame::Editor::Console
