#pragma once

#include "engine/scene/scene.h"
#include "framework/prelude.h"

namespace Vantoly {

inline constexpr const char* kParkSceneName = "Park";

/// Builds the park from its plan, with its controllers and its UI.
void BuildParkScene(Scene& scene);

}  // namespace Vantoly
