#pragma once

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/data/json_fields.h"
#include "framework/prelude.h"

namespace Tarnic::InGame::Editor::Console {

/// How the messages of one type flash on the screen.
struct NotificationsViewSettings {
  Color color = Color::White();
  bool enabledOnDevice = false;
  /// For a run inside an authoring tool, which none of our programs is.
  bool enabledOnEditor = false;
  /// In milliseconds; 0 or less shows no text, or no vignette.
  float messageOnScreenTime = 0;
  float vignetteOnScreenTime = 0;
  JSON_FIELDS(color, enabledOnDevice, enabledOnEditor, messageOnScreenTime, vignetteOnScreenTime)
};

/// The view settings of every type of message.
class NotificationSettings {
 public:
  [[nodiscard]] NotificationsViewSettings& GetSettings(LogType type) {
    switch (type) {
      case LogType::Exception: return _exception;
      case LogType::Error: return _error;
      case LogType::Warning: return _warning;
      case LogType::Assert: return _assert;
      case LogType::Log: return _log;
    }
    return _empty;
  }

  JSON_FIELDS(_exception, _error, _warning, _assert, _log, _empty)

 private:
  NotificationsViewSettings _exception{{1, 0, 1, 1}, true, true, 2000, 1000};
  NotificationsViewSettings _error{{1, 0, 0, 1}, true, true, 2000, 1000};
  NotificationsViewSettings _warning{Color::Hex(0xFFEB04), true, false, 2000, 1000};
  NotificationsViewSettings _assert{{0, 1, 1, 1}, false, false, 2000, 1000};
  NotificationsViewSettings _log{{1, 1, 1, 1}, false, false, 2000, 1000};
  NotificationsViewSettings _empty;
};

}  // namespace Tarnic::InGame::Editor::Console
