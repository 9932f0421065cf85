#pragma once

#include "engine/scene/scene.h"
#include "framework/prelude.h"

namespace Vantoly {

inline constexpr const char* kEntrySceneName = "2_MainScene";

/// The title screen: converts an old save, starts the sound, and loads the scene that follows it in the build.
void BuildEntryScene(Scene& scene);

}  // namespace Vantoly
