/*
 * Gives the whole pool new looks, including visitors already in the park. Each part is drawn on
 * its own, so two visitors may come out alike.
 */
#include "game/visitors/crowd_customizer.h"

#include "engine/data/random.h"
#include "game/visitors/crowd_behaviour.h"
#include "game/visitors/crowd_controller.h"

namespace Vantoly {

void CrowdCustomizer::Randomize() {
  Random& random = Random::Shared();
  for (const Ref<CrowdBehaviour>& visitor : _crowdController->GetTotalCrowdBehaviours()) {
    const bool wearsHat = random.Range(0, 4) == 0;
    // Hair and hat exclude each other, so one of the two meshes is null.
    visitor->SetAppearance(wearsHat ? nullptr : random.Pick(_hairMesh), wearsHat ? random.Pick(_hatMesh) : nullptr,
                           random.Pick(_skinColor), random.Pick(_topColor), random.Pick(_botColor),
                           random.Pick(_hairColor), random.Pick(_hatColor));
  }
}

}  // namespace Vantoly
