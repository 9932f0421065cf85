#include "engine/core/math.h"

#include <cmath>

namespace Engine {

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
         glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float pitchCosine = std::hypot(m[2].x, m[2].z);
  Vec3 radians(std::atan2(-m[2].y, pitchCosine), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y));
  // Looking straight up or down, turn and roll are the same motion: call all of it a turn.
  if (pitchCosine < 1e-4f) radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};

  Vec3 degrees = glm::degrees(radians);
  for (int axis = 0; axis < 3; ++axis) {
    degrees[axis] = degrees[axis] < -1e-3f ? degrees[axis] + 360 : std::max(degrees[axis], 0.0f);
  }
  return degrees;
}

}  // namespace Engine
