#pragma once

namespace Tarnic::UI {

/// Above the game's own canvases and the loading screen.
inline constexpr int kUiRootSortOrder = 60;

/// Puts the UI root, the generic popup and the generic HUD, in the game's theme, at their addresses.
void RegisterViewTemplates();

}  // namespace Tarnic::UI
