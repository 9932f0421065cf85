/*
 * Compares the device's platform name with the configured one once, and deactivates the object on
 * an exact match.
 */
#include "game/effects/disable_on_platform.h"

#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"

namespace Vantoly {

void DisableOnPlatform::OnStart() {
  if (GetPlatform().Device().platformName == PlatformToDisable) Object().SetActive(false);
}

}  // namespace Vantoly
