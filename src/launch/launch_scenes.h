#pragma once

#include "engine/scene/scene.h"
#include "framework/prelude.h"

namespace Tarnic::Loading {

/// Build scenes 0 and 1. The second throws when the loading settings are missing or wrong.
void BuildBootstrapScene(Scene& scene);
void BuildPersistentScene(Scene& scene);

/// The splash, the loading screen and the staff warning.
void RegisterLaunchTemplates();

}  // namespace Tarnic::Loading
