/*
 * Works out where a swinging, spinning and hopping vertex is, from the time alone and without
 * stored state.
 */
#include "engine/geometry/mesh.h"

#include <cmath>
#include <numbers>

namespace Engine {

Vec3 PosedPosition(const Mesh& mesh, const MeshVertex& vertex, float seconds, float walking) {
  const auto wave = [](float turns) { return std::sin(2.0f * std::numbers::pi_v<float> * turns); };
  const Limb& limb = mesh.limbs[vertex.limb];
  const float strides = seconds * mesh.gait.strideRate;

  const float idle = limb.idleDegrees * wave(seconds * limb.idleRate + limb.phase);
  const float walk = limb.walkDegrees * wave(strides + limb.phase);
  // Standing and walking swings are blended by `walking`; the spin is added in full either way.
  const float degrees = std::lerp(idle, walk, walking) + 360.0f * limb.spinRate * seconds;

  Vec3 position = limb.pivot + glm::angleAxis(glm::radians(degrees), limb.axis) * (vertex.position - limb.pivot);
  // The absolute value peaks at 0.25 and 0.75 of a stride, hence two hops.
  position.y += walking * mesh.gait.hop * std::abs(wave(strides));
  return position;
}

}  // namespace Engine
