#pragma once

#include "engine/scene/scene.h"
#include "framework/prelude.h"

namespace Tarnic::Loading {

/// The loading views cover the scenes of the game. Whatever a starting service puts to the player must sort above them.
inline constexpr int kLoadingSortOrder = 50;

/// Build scenes 0 and 1. The second throws when the loading settings are missing or wrong.
void BuildBootstrapScene(Scene& scene);
void BuildPersistentScene(Scene& scene);

/// The splash, the loading screen and the staff warning.
void RegisterLaunchTemplates();

}  // namespace Tarnic::Loading
