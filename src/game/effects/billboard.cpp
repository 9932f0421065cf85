/*
 * Recomputes its object's rotation every frame from the direction to the main camera, and leaves
 * it unchanged while there is none.
 */
#include "game/effects/billboard.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/world/camera.h"

namespace Vantoly {

void Billboard::Update() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Vec3 forward = (camera->Object().Position() - Object().Position()) * (inverted ? -1.0f : 1.0f);
  // The pitch is negative upwards: a camera straight above gives atan2(-1, 0), which is -90
  // degrees.
  const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
  Object().SetRotation(FromEuler(glm::degrees(Vec3(pitch, std::atan2(forward.x, forward.z), 0))));
}

}  // namespace Vantoly
