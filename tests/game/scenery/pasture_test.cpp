/*
 * Steps a pasture with a fixed seed and checks after each step that no animal overlaps the fence,
 * a prop or a neighbour. No scene is needed, as the pasture works on plain positions and headings.
 */
#include "game/scenery/pasture.h"

#include <gtest/gtest.h>

#include "framework/prelude.h"

namespace Vantoly {
namespace {

constexpr Rect kArea{{-4, -4}, {4, 4}};

TEST(Pasture, AnimalsRoamWithoutTouchingPropsTheFenceOrEachOther) {
  constexpr float kRadius = 0.6f;
  constexpr float kSlack = 0.02f;
  // Stands against one side of the area and ends at y = 1, so animals can pass between the halves
  // only above it.
  const Rect wall{{-0.05f, -4}, {0.05f, 1}};
  Pasture pasture(kArea, {wall}, 7);
  for (int i = 0; i < 5; ++i) pasture.AddGrazer(kRadius, 0.6f);

  const std::vector<Pasture::Grazer>& grazers = pasture.Grazers();
  std::vector<int> stepsWalking(grazers.size());
  constexpr int kSteps = 6000;
  for (int step = 0; step < kSteps; ++step) {
    pasture.Step(step % 100 == 0 ? 5 : 0.1f);  // with the odd very long frame
    for (std::size_t i = 0; i < grazers.size(); ++i) {
      const Vec2 at = grazers[i].position;
      stepsWalking[i] += grazers[i].IsWalking() ? 1 : 0;
      // The remainder gives the shorter way round: a heading of 350 is 210 degrees from 140, which
      // becomes 150.
      const float fromCamera = std::abs(std::remainder(grazers[i].headingDegrees - 140, 360.0f));
      ASSERT_TRUE(grazers[i].IsWalking() || fromCamera < 61) << "rests with its back to the camera";
      // One bound serves all four sides because the area is centred on the origin: 4 - 0.6 + 0.02
      // = 3.42.
      ASSERT_LE(std::max(std::abs(at.x), std::abs(at.y)), kArea.max.x - kRadius + kSlack);
      ASSERT_GE(glm::distance(at, glm::clamp(at, wall.min, wall.max)), kRadius - kSlack);
      for (std::size_t j = 0; j < i; ++j) ASSERT_GE(glm::distance(at, grazers[j].position), 2 * kRadius - kSlack);
    }
  }
  for (const int steps : stepsWalking) {
    EXPECT_GT(steps, kSteps / 10);
    EXPECT_LT(steps, kSteps * 9 / 10);
  }
}

TEST(Pasture, AnAnimalTooBigForItStaysInside) {
  Pasture pasture(kArea, {}, 1);
  // With radius 5 in an area reaching 4 from its centre no spot fits, so it has to stay near the
  // middle.
  pasture.AddGrazer(5, 1);
  for (int step = 0; step < 1000; ++step) pasture.Step(0.1f);
  EXPECT_LT(glm::length(pasture.Grazers()[0].position), 1);
}

}  // namespace
}  // namespace Vantoly
