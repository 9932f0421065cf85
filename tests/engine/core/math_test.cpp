/*
 * Fixes the Euler convention, in degrees, and its reading back.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Euler, PitchLooksDownAndTurnLooksRight) {
  EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * Vec3(0, 0, 1), Vec3(0, -1, 0)), 1e-5f);
  EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * Vec3(0, 0, 1), Vec3(1, 0, 0)), 1e-5f);
}

TEST(Euler, ReadsBackNormalised) {
  const struct {
    Vec3 written, read;
  } cases[] = {{{45, -40, 0}, {45, 320, 0}}, {{-10, 200, 30}, {350, 200, 30}}, {{90, 30, 0}, {90, 30, 0}}};
  for (const auto& c : cases) EXPECT_LT(glm::distance(ToEuler(FromEuler(c.written)), c.read), 0.01f) << c.written.x;
}

}  // namespace
}  // namespace Engine
