#pragma once

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

// The templates of the launch.

namespace Tarnic::Loading {

/// These two go under a canvas, which they cover.
void BuildSplashScreen(SceneObject& root);
void BuildLoadingScreen(SceneObject& root);

/// A tag over everything else, which says that this build is not for players. Only the staff program shows it.
void BuildStaffWarning(SceneObject& root);

}  // namespace Tarnic::Loading
