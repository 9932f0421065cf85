#pragma once

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace Tarnic::InGame::Editor {

/// Over the game and its popups.
inline constexpr int kOverlaySortOrder = 20000;

/// The whole overlay: the open button, the frame rate, the tabs, the editor pane and the console.
void BuildOverlay(SceneObject& root);

}  // namespace Tarnic::InGame::Editor
