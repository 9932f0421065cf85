/*
 * Plays finger gestures to an open park and compares where the camera rig stands and how much the
 * camera shows. Gestures are in screen pixels and the rig is in world units, so the tests convert
 * between them through the main camera.
 */
#include "engine/world/camera.h"
#include "game/scenery/park_plan.h"
#include "support/game/park_test.h"

namespace Vantoly {
namespace {

constexpr Vec2 kMiddle(270, 480);

class CameraTest : public Testing::ParkTest {
 protected:
  CameraTest() {
    OpenPark();
    RunSeconds(2);
  }

  static Vec3 Rig() { return Named("CameraRig").Position(); }
  static float Size() { return Camera::Main()->OrthographicSize(); }

  /// Whether it pulls a nudged rig back, as it does for as long as it glides.
  bool IsGliding() {
    // The position is read back after setting it, so that rounding is not mistaken for movement. A
    // camera at rest leaves the rig where it was put, half a unit aside, so this check itself
    // moves the view.
    const Vec3 nudged = Named("CameraRig").SetPosition(Rig() + Vec3(0.5f, 0, 0)).Position();
    RunFrames(3);
    return Rig() != nudged;
  }
};

TEST_F(CameraTest, TheHeldPointFollowsTheFingerAndGlidesOnForAWhile) {
  const Vec3 held = Camera::Main()->ScreenToGround(kMiddle);
  const Vec2 end = kMiddle + Vec2(-150, 90);
  Press(kMiddle);
  MoveTo(end);
  RunFrames(2);
  Release();
  RunSeconds(1.35);
  // The ground point first touched has to end up within a pixel of where the finger let go,
  // although the drag itself lasted only two frames.
  EXPECT_LT(glm::distance(Camera::Main()->WorldToScreen(held), end), 1);
  EXPECT_TRUE(IsGliding());
  RunSeconds(0.2);
  EXPECT_FALSE(IsGliding());
}

TEST_F(CameraTest, APinchZoomsWithinItsLimitsAndEndsAGlide) {
  const CameraPlan& plan = ParkPlan::Instance().camera;
  // The drag leaves a glide behind for the pinch to end. Spreading the fingers, a positive
  // distance, zooms in and so makes the orthographic size smaller.
  Drag(kMiddle, kMiddle + Vec2(60, 0));
  Pinch(60);
  EXPECT_LT(Size(), plan.size);
  EXPECT_FALSE(IsGliding());

  for (const auto& [pixels, limit] : {std::pair(150.0f, plan.minSize), std::pair(-150.0f, plan.maxSize)}) {
    // Five pinches in a row push well against the limit, where the size has to stay.
    for (int i = 0; i < 5; ++i) Pinch(pixels);
    EXPECT_NEAR(Size(), limit, 0.01);
  }
}

TEST_F(CameraTest, StopsAtABoundOnThatAxisAlone) {
  const Vec3 start = Rig();
  // The drag runs diagonally, 300 pixels each way. The x axis stops exactly at its bound while z
  // travels on by more than 3 units.
  Drag(kMiddle - Vec2(150, 0), kMiddle + Vec2(150, 0));
  EXPECT_EQ(Rig().x, ParkPlan::Instance().layouts[0].cameraMin.x);
  EXPECT_LT(Rig().z, start.z - 3);
}

TEST_F(CameraTest, RestsWhileAPanelIsOpen) {
  Press(kMiddle);
  Ui().OpenUI();
  // The finger is already down when the panel opens, so a drag in progress must stop as well as a
  // new pinch.
  const Vec3 rig = Rig();
  const float size = Size();
  MoveTo(kMiddle - Vec2(200, 0));
  RunSeconds(0.3);
  Release();
  Pinch(100);
  EXPECT_EQ(Rig(), rig);
  EXPECT_EQ(Size(), size);
}

TEST_F(CameraTest, TheTutorialsPositionsFrameWhatItPointsAt) {
  const std::pair<Vec3, const char*> cases[] = {{{22, 31.6f, 31.6f}, "Enclosure0"},
                                                {{25.6f, 16.7f, 16.7f}, "BusStation"},
                                                {{25.6f, 16.7f, 16.7f}, "EntryGate"},
                                                {{42.5f, 40.5f, 40.5f}, "Enclosure1"}};
  for (const auto& [rig, name] : cases) {
    Game().SetCameraTutoPosition(rig);
    EXPECT_LT(glm::distance(Camera::Main()->WorldToScreen(Named(name).Position()), kMiddle), 200) << name;
  }
}

}  // namespace
}  // namespace Vantoly
