#pragma once

#include "presentation/theme/theme.h"

namespace Tarnic::Ads {

/// How the ad screens stack, all above the game's own UI. An ad covers the screen that waits for it.
enum class AdLayer { Banner = 500, Loading, Waiting, Fullscreen };

/// Makes a root canvas of `root` at that layer.
Theme::Element<Canvas> MakeAdCanvas(SceneObject& root, AdLayer layer);

/// Registers the loading and waiting screens and the fake views, under the names that the settings use.
void RegisterAdTemplates();

}  // namespace Tarnic::Ads
