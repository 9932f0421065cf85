/*
 * Base for the console tests: it starts the program with the staff flag set, opens the console
 * screen, and feeds, taps and reads it. Open has to come before whatever goes through screen.
 * Messages wait in a queue first, so a test calls Drain before it looks for their rows.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/events/raycast.h"
#include "support/editor/console_screen.h"
#include "support/framework/services_test.h"

namespace Testing {

using namespace Engine;
using Tarnic::InGame::Editor::Console::LogSystem;

/// A test that works the log console by taps and reads what it shows.
class ConsoleTest : public ServicesTest {
 protected:
  ConsoleTest() {
    config.isStaffProgram = true;
    Restart();
  }

  void Open() {
    screen = OpenConsoleScreen();
    RunFrames(2);
  }
  // Usable only in the staff program, as there is no instance to dereference outside it.
  [[nodiscard]] static LogSystem& Console() { return *LogSystem::GetInstance(); }

  /// Gives the console a message, without a trace and past the engine's log.
  static void Say(const std::string& message, LogType type = LogType::Log) { Console().HandleLog(message, "", type); }
  void Drain() { RunSeconds(1.1); }

  // Expects the object to exist; a test for absence asks screen->Find itself.
  [[nodiscard]] SceneObject& Named(std::string_view name) const { return *Ref<SceneObject>(screen->Find(name)); }
  [[nodiscard]] bool IsShown(std::string_view name) const { return Named(name).IsActiveInHierarchy(); }
  [[nodiscard]] bool CanTap(std::string_view name) const { return FindTapPoint(Named(name)).has_value(); }
  void TapOn(std::string_view name) {
    // Two frames let the layout settle, so the tap points are current. The first target of that
    // name is taken, and having none fails the test.
    RunFrames(2);
    for (const TapTarget& target : FindTapTargets()) {
      if (target.object->Name() == name) return Tap(target.point);
    }
    FAIL() << name << " cannot be tapped.";
  }
  void TypeInto(std::string_view field, const std::string& text) {
    TapOn(field);
    Type(text);
    PressKey(Key::Enter);
    RunFrames(2);
  }

  [[nodiscard]] std::vector<std::string> TextsOf(std::string_view name) const {
    std::vector<std::string> texts;
    for (const Label* label : Named(name).GetAllInChildren<Label>()) texts.push_back(label->Text());
    return texts;
  }

  Ref<SceneObject> screen;
};

}  // namespace Testing
