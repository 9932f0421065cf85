/*
 * Checks a camera's conversions between pixels and world points, first against a position worked
 * out by hand, then by sending a pixel to the ground and back.
 */
#include "support/engine/drawing.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

using CameraTest = Testing::EngineTest;

TEST_F(CameraTest, ConvertsBetweenTheScreenAndTheWorld) {
  Camera& camera = Testing::AddCamera(10);
  camera.Object().SetRotation(FromEuler({90, 0, 0})).SetPosition({5, 30, 7});
  // Size 10 shows 20 units on 960 pixels, 48 to the unit. Looking straight down, the point is 1
  // unit right of the middle (270, 480) and 10 up, which gives (318, 960).
  EXPECT_LT(glm::distance(camera.WorldToScreen({6, 0, 17}), Vec2(270 + 48, 960)), 0.01f);

  camera.Object().SetRotation(FromEuler({45, -40, 0}));
  const Vec2 pixel(100, 700);
  EXPECT_NEAR(glm::dot(camera.ScreenToWorld(pixel) - camera.Object().Position(), camera.Object().Forward()), 0, 1e-4);
  const Vec3 ground = camera.ScreenToGround(pixel, 2);
  EXPECT_NEAR(ground.y, 2, 1e-4);
  EXPECT_LT(glm::distance(camera.WorldToScreen(ground), pixel), 0.01f);
  EXPECT_LT(glm::distance(camera.View().ToScreen(ground), pixel), 0.75f);
}

}  // namespace
}  // namespace Engine
