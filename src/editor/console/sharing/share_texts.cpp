/*
 * Words a share from one copy of the logs and one reading of the application, device and time. The
 * constructor takes those readings and the const methods do no more than format them, so the
 * summary, the thread and the file of a share agree on date and device. Without an application id,
 * the parts that name the application are left out.
 */
#include "editor/console/sharing/share_texts.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <utility>

#include "editor/console/capture/log_list.h"
#include "engine/data/text.h"
#include "engine/platform/platform.h"
#include "framework/services/services_manager.h"
#include "identity/application_id_service.h"

namespace Tarnic::InGame::Editor::Console {
namespace {

// Text up to the first limit goes out whole; beyond it, the text is cut into pieces of the second,
// smaller size.
constexpr size_t kMaxMessageCharacters = 40'000;
constexpr size_t kPieceCharacters = 39'500;

// The host name is asked for on a real device alone; a failing uname gives "virtual" as well.
std::string DeviceName() {
  utsname system{};
  return GetPlatform().IsRealDevice() && uname(&system) == 0 ? system.nodename : "virtual";
}

}  // namespace

ShareTexts::ShareTexts(SharedLogs logs)
    : _logs(std::move(logs)),
      _now(DateTime::UtcNow()),
      _deviceModel(GetPlatform().Device().model),
      _deviceType(GetPlatform().IsRealDevice() ? "Desktop" : "Handheld"),
      _deviceName(DeviceName()) {
  // Without the service _application stays empty, which also makes AppChannel empty.
  if (const auto id = TryGetService<AppId::ApplicationIdService>()) {
    _application = {id->AppSlug(), id->Version(), id->BuildNumber()};
  }
}

std::string ShareTexts::Summary() const {
  const std::string header = _application ? fmt::format("*App:* {} | *Version:* {} | *Build:* {}\n", _application->slug,
                                                        _application->version, _application->buildNumber)
                                          : "";
  const std::string subject =
      _logs.detail ? "*Log Type:* " + _logs.detail->typeName : fmt::format("*Logs Count:* {}", _logs.count);
  return fmt::format("{}{} | *From:* {}", header, subject, _deviceName);
}

std::optional<std::string> ShareTexts::DetailMessage() const {
  if (!_logs.detail) return std::nullopt;
  return fmt::format("{}{}```{}```", DateAndDevice(), kSeparatorLine, _logs.detail->text);
}

// Plain text without the asterisks that mark bold in the messages. It holds the whole log list
// even when a single message is open, since that one goes out through DetailMessage.
std::string ShareTexts::FileContent() const {
  const std::string header = _application ? fmt::format("App: {} | Version: {} | Build: {}\n", _application->slug,
                                                        _application->version, _application->buildNumber)
                                          : "";
  return fmt::format("{}Logs Count: {} | From: {}\n{}Date: {}\nDevice: {}\nDeviceType: {}\nDeviceName: {}\n{}{}{}",
                     header, _logs.count, _deviceName, TypeCounts(), _now.ToString(), _deviceModel, _deviceType,
                     _deviceName, kSeparatorLine, kSeparatorLine, _logs.text);
}

// Version 1.2, build 34 and slug "demo" give "logs_1.2(34)_demo" followed by the time of
// construction in UTC. The extension is added by SendFileToSlack.
std::string ShareTexts::FileName() const {
  const std::string application =
      _application ? fmt::format("_{}({})_{}", _application->version, _application->buildNumber, _application->slug)
                   : "";
  return "logs" + application + _now.Format("_yyyy_M_d hh:mm:ss tt");
}

std::vector<std::string> ShareTexts::Messages() const {
  const std::string heading =
      _logs.detail ? fmt::format("*Sharing a single log:*\n\n*Log Type:* {}\n", _logs.detail->typeName)
                   : fmt::format("*Sharing all logs:*\n\n*Logs Count:* {}\n{}", _logs.count, TypeCounts());
  const std::string text = fmt::format("{}{}{}{}{}", heading, DateAndDevice(), kSeparatorLine, kSeparatorLine,
                                       _logs.detail ? _logs.detail->text : _logs.text);
  // Measured in code points, not bytes, to match the cutting: 40,000 stay one message, while
  // 40,001 become pieces of 39,500 and 501.
  return Text::CountCodePoints(text) <= kMaxMessageCharacters ? std::vector{text} : ListSeparation(text);
}

std::string ShareTexts::TypeCounts() const {
  return fmt::format("(Info: {} | Warning: {} | Error/Assert/Exception: {})\n", _logs.infoCount, _logs.warningCount,
                     _logs.errorCount);
}

std::string ShareTexts::DateAndDevice() const {
  return fmt::format("*Date:* {}\n*Device:* {} | *DeviceType:* {} | *DeviceName:* {}\n", _now.ToString(), _deviceModel,
                     _deviceType, _deviceName);
}

std::vector<std::string> ListSeparation(std::string_view text) {
  std::vector<std::string> pieces;
  // The stored piece's size in bytes is what leaves the front of the view, so the next piece
  // starts exactly where this one ended, even after multi-byte characters. Empty text gives no
  // pieces.
  while (!text.empty())
    text.remove_prefix(pieces.emplace_back(Text::TruncateCodePoints(text, kPieceCharacters)).size());
  return pieces;
}

}  // namespace Tarnic::InGame::Editor::Console
