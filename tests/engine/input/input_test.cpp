/*
 * Sends platform events and checks what the input shows frame by frame: presses, releases, the
 * touches made for a pinch, and the cancelling of a press.
 */
#include "engine/input/input.h"

#include "support/engine/engine_test.h"

namespace Engine {
namespace {

using InputTest = Testing::EngineTest;
using Kind = PlatformEvent::Type;

TEST_F(InputTest, TwoClicksWithinOneFrameAreBothSeen) {
  for (const float x : {10.0f, 20.0f}) {
    platform.Send({.type = Kind::FingerDown, .position = {x, 0}});
    platform.Send({.type = Kind::FingerUp, .position = {x, 0}});
  }
  std::string seen;
  // All four events arrive before the first frame, yet each must get a frame of its own. Six
  // frames leave room to see that nothing is reported twice.
  for (int frame = 0; frame < 6; ++frame) {
    RunFrames();
    if (GetInput().WasPointerPressed()) seen += fmt::format("down {} ", GetInput().PointerPosition().x);
    if (GetInput().WasPointerReleased()) seen += fmt::format("up {} ", GetInput().PointerPosition().x);
  }
  EXPECT_EQ(seen, "down 10 up 10 down 20 up 20 ");
}

TEST_F(InputTest, TheWheelPinchesByItsPixelsWithoutPressing) {
  platform.Send({.type = Kind::Pinch, .pinchPixels = -300});
  float spread = 0;
  for (RunFrames(); GetInput().Touches().size() == 2; RunFrames()) {
    const Touch a = GetInput().Touches()[0], b = GetInput().Touches()[1];
    // Position minus delta is where a touch was one frame earlier, so this adds up the change in
    // distance, -300 in total.
    spread += glm::distance(a.position, b.position) - glm::distance(a.position - a.delta, b.position - b.delta);
    EXPECT_FALSE(GetInput().IsPointerDown());
  }
  EXPECT_NEAR(spread, -300, 0.01);
}

TEST_F(InputTest, GoingToTheBackgroundCancelsAPress) {
  Press({5, 5});
  StayAway(1);
  // A cancelled press also counts as released, so code that waits for the release is not left
  // hanging.
  EXPECT_TRUE(GetInput().WasPointerReleased());
  EXPECT_TRUE(GetInput().WasPointerCancelled());
  EXPECT_FALSE(GetInput().IsPointerDown());
}

}  // namespace
}  // namespace Engine
