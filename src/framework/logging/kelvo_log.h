#pragma once

#include <string>
#include <string_view>

#include "framework/extensions/object_extension.h"
#include "framework/prelude.h"

namespace Kelvo {
class ConsoleTagEnablerObject;
}

/// The game code's tagged log: `KelvoLog::LogError(LogSource::Shop, "No such item:", id)` writes
/// "[shop]: No such item: 7". A plain message passes only when its tag is switched on. Main thread only.
namespace Kelvo::KelvoLog {

enum class LogSource {
  ABTesting,
  Ads,
  Analytics,
  ChestRoom,
  CrossPromotion,
  GDPR,
  Notifications = 7,
  PatternManager,
  PopupsManager,
  Sequence,
  Kelvo,
  Shop,
  Web
};
ENUM_NAMES(LogSource, ABTesting, Ads, Analytics, ChestRoom, CrossPromotion, GDPR, Notifications, PatternManager,
           PopupsManager, Sequence, Kelvo, Shop, Web)

enum class LogType { Log, Warning, Error };

/// The switches in use: the packaged asset or, without one, a blank with every source tag off and custom tags on.
ConsoleTagEnablerObject& CreateTagSettingsAsset();
[[nodiscard]] bool CheckIfTagIsEnabled(LogSource tag, bool isCustomTag = false);
/// A `customTag` that is not empty stands in for the source tag.
void SubLog(std::string_view customTag, LogSource sourceTag, LogType type, std::string_view message);

/// The texts of the arguments, with a blank between them.
template <class... Objects>
[[nodiscard]] std::string Compose(std::string_view text, const Objects&... objs) {
  return (std::string(text) + ... + (" " + Tarnic::Extensions::ObjectExtension::TextOf(objs)));
}

template <class... Objects>
void Log(LogSource tag, std::string_view text, const Objects&... objs) {
  SubLog({}, tag, LogType::Log, Compose(text, objs...));
}

template <class... Objects>
void Log(std::string_view text, const Objects&... objs) {
  Log(LogSource::Kelvo, text, objs...);
}

/// The same as `Log`: it is filtered, and not written as a warning.
template <class... Objects>
void LogWarning(std::string_view text, const Objects&... objs) {
  Log(text, objs...);
}

template <class... Objects>
void LogError(LogSource tag, std::string_view text, const Objects&... objs) {
  SubLog({}, tag, LogType::Error, Compose(text, objs...));
}

}  // namespace Kelvo::KelvoLog

namespace Vantoly {
namespace KelvoLog = Kelvo::KelvoLog;
}
