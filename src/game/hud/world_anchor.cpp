#include "game/hud/world_anchor.h"

#include "engine/scene/scene_object.h"
#include "engine/world/camera.h"

namespace Vantoly {

void WorldAnchor::LateUpdate() {
  if (const Camera* camera = Camera::Main()) Object().SetPosition({camera->WorldToScreen(_point), 0});
}

}  // namespace Vantoly
