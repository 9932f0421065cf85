#pragma once

#include "engine/scene/scene_object.h"
#include "game/scenery/park_plan.h"

namespace Vantoly {

/// Builds the park of one ascend level under `root`: paving, lawns, gardens and fence, the countryside around them, and
/// the navigation mesh that goes with it.
void BuildParkGrounds(SceneObject& root, const ParkPlan& plan, int ascend);

}  // namespace Vantoly
