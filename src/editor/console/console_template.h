#pragma once

#include "editor/core/console_pane.h"

namespace Tarnic::InGame::Editor {

/// Builds the log console into the overlay. Call it inside a template, so that the console wakes once it is whole.
void AddConsole(const ConsoleLayers& layers);

}  // namespace Tarnic::InGame::Editor
