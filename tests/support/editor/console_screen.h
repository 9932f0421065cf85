#pragma once

#include "editor/console/console_template.h"
#include "editor/console/log_system.h"
#include "editor/style/tool_kit.h"

namespace Testing {

/// Puts up the log console alone and open, filling the screen. The runtime must be the staff program's.
inline Engine::SceneObject& OpenConsoleScreen() {
  using namespace Tarnic;
  using namespace Tarnic::InGame::Editor;
  const Template build = [](SceneObject& root) {
    const auto canvas = Theme::MakeCanvas(root);
    const auto pane = Tool::AddPlate(canvas, "Pane", Tool::kGround).Stretch();
    const auto popups = Theme::AddLayer(canvas, "Popups");
    AddConsole({Theme::AddLayer(canvas, "Host"), pane, popups});
  };
  SceneObject& screen = Instantiate(build, "Console");
  if (const auto console = Console::LogSystem::GetInstance()) console->SetClosed(false);
  return screen;
}

}  // namespace Testing
