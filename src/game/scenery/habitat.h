#pragma once

#include "engine/scene/scene_object.h"

namespace Vantoly {

/// The side of the square plot that an enclosure stands on, centred on its origin.
inline constexpr float kPlotSize = 8;

/// Adds a child with the look of an enclosure at a tier (0 as bought; beyond the last counts as the last): its ground,
/// fence and props, and its animals, which amble while the child is active. Tall props stand at -x and +z, away from
/// the camera, so the plot should not be turned.
Engine::SceneObject& AddHabitat(Engine::SceneObject& parent, int animalIndex, int tier);

}  // namespace Vantoly
