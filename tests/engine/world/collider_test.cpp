/*
 * Presses and releases on colliders in the world, and asks which collider a pixel hits and where
 * one can be tapped. Cubes note their events by name in a shared list that is never emptied, so an
 * expectation at the end covers the whole test.
 */
#include "engine/world/collider.h"

#include "support/engine/drawing.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class ColliderTest : public Testing::EngineTest {
 protected:
  Collider& AddCube(const std::string& name, Vec3 position) {
    auto& collider = SceneObject::Create(name).SetPosition(position).Add<Collider>(Vec3(0), Vec3(2));
    collider.pressed.Add(&collider, [this, name] { heard.push_back("press " + name); });
    collider.released.Add(&collider, [this, name] { heard.push_back("release " + name); });
    return collider;
  }

  Camera& camera = Testing::AddCamera(10);
  const Vec2 middle{270, 480};
  std::vector<std::string> heard;
};

TEST_F(ColliderTest, AReleaseCountsOnlyOnTheColliderThatWasPressed) {
  AddCube("a", {0, 0, 0});
  const Vec2 other = *AddCube("b", {4, 0, 0}).FindTapPoint();

  Tap(middle);
  // The release over another cube is told to neither of them, which is why the second press of a
  // stands alone in the list.
  Drag(middle, other);
  Drag({5, 5}, other);
  EXPECT_THAT(heard, ElementsAre("press a", "release a", "press a"));
}

TEST_F(ColliderTest, APressEndsWithoutAReleaseInTheBackgroundOrWithItsObject) {
  Collider& cube = AddCube("a", {0, 0, 0});
  Press(middle);
  StayAway(1);
  Release();

  Press(middle);
  cube.Object().Destroy();
  RunFrames();
  Release();
  EXPECT_THAT(heard, ElementsAre("press a", "press a"));
}

TEST_F(ColliderTest, PriorityThenNearnessDecideAmongThoseThatAreThere) {
  // Both cubes lie on the camera's line of sight through the middle pixel, so only distance and
  // priority can decide between them.
  Collider& far = AddCube("far", camera.Object().Forward() * 5.0f);
  Collider& near = AddCube("near", camera.Object().Forward() * -5.0f);
  EXPECT_EQ(Collider::At(middle), &near);
  EXPECT_EQ(far.FindTapPoint(), std::nullopt);

  far.SetPriority(1);
  EXPECT_EQ(Collider::At(middle), &far);
  far.SetEnabled(false);
  EXPECT_EQ(Collider::At(middle), &near);
  // A cube scaled to nothing can no longer be hit, and with the other one disabled the pixel is
  // empty.
  near.Object().SetLocalScale(Vec3(0));
  EXPECT_EQ(Collider::At(middle), nullptr);
}

TEST_F(ColliderTest, ATapPointAvoidsWhatCoversItAndLiesOnTheScreen) {
  Collider& cube = AddCube("a", {0, 0, 0});
  const std::optional<Vec2> point = cube.FindTapPoint([](Vec2 pixel) { return pixel.x > 280; });
  ASSERT_TRUE(point);
  EXPECT_GT(point->x, 280);
  EXPECT_EQ(Collider::At(*point), &cube);

  // At 48 pixels to the unit the screen shows about 11 units across, so 40 units away is far
  // outside it.
  cube.Object().SetPosition({40, 0, 0});
  EXPECT_EQ(cube.FindTapPoint(), std::nullopt);
}

}  // namespace
}  // namespace Engine
