/*
 * Places the UI object every frame where the camera sees its point; without a main camera it stays
 * where it was.
 */
#include "game/hud/world_anchor.h"

#include "engine/scene/scene_object.h"
#include "engine/world/camera.h"

namespace Vantoly {

void WorldAnchor::LateUpdate() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  Object().SetPosition({camera->WorldToScreen(_point), 0});
  // With a reference size of 10, a camera zoomed in to 5 doubles the object.
  if (_cameraSize) Object().SetLocalScale(Vec3(*_cameraSize / camera->OrthographicSize()));
}

}  // namespace Vantoly
