#pragma once

#include <string>
#include <string_view>

#include "support/editor/console_screen.h"
#include "support/engine/screen_reader.h"
#include "support/framework/services_test.h"

namespace Testing {

using namespace Engine;
using Tarnic::InGame::Editor::Console::LogSystem;

/// A test that works the log console by taps and reads what it shows.
class ConsoleTest : public ServicesTest, public ScreenReader {
 protected:
  ConsoleTest() {
    config.isStaffProgram = true;
    Restart();
  }

  void Open() {
    screen = OpenConsoleScreen();
    RunFrames(2);
  }
  [[nodiscard]] static LogSystem& Console() { return *LogSystem::GetInstance(); }

  /// Gives the console a message, without a trace and past the engine's log.
  static void Say(const std::string& message, LogType type = LogType::Log) { Console().HandleLog(message, "", type); }
  void Drain() { RunSeconds(1.1); }

  void TapOn(std::string_view name) {
    RunFrames(2);
    Tap(TapPointOf(name));
  }
  void TypeInto(std::string_view field, const std::string& text) {
    TapOn(field);
    Type(text);
    PressKey(Key::Enter);
    RunFrames(2);
  }

  Ref<SceneObject> screen;
};

}  // namespace Testing
