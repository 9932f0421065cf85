/*
 * Fits a container to the screen's safe area and checks its margins and anchors as the screen or
 * settings change. Work is done per frame, so each change is followed by RunFrames.
 */
#include "presentation/safe_area/safe_area_container.h"

#include "presentation/theme/theme.h"
#include "support/engine/engine_test.h"

namespace Tarnic::UI {
namespace {

class SafeAreaContainer : public Testing::EngineTest {
 protected:
  // Leaves margins of 30 left, 0 right, 44 top and 20 bottom.
  SafeAreaContainer() { platform.screen = {.size = {1080, 2340}, .safeArea = {{30, 20}, {1080, 2296}}}; }
};

TEST_F(SafeAreaContainer, KeepsTheLargerMarginOnTheAxesItConformsToAndFollowsTheScreen) {
  const auto fit = FromJsonText<SafeAreaFit>(R"({"_mininumOffset": {"left": 10, "right": 5, "top": 60}})");
  auto& container = AddSafeAreaContainer(Theme::AddCanvas("Canvas").Object(), fit);
  EXPECT_EQ(container.Object().Name(), "SimpleSafeAreaContainer");
  EXPECT_EQ(container.GetSafeAreaOffset(), (RectOffset{.right = 1080, .top = 2340}));

  RunFrames();
  // Each side takes the larger of the two margins: left max(30, 10), right max(0, 5), top max(44,
  // 60), bottom 20.
  EXPECT_EQ(container.GetSafeAreaOffset(), (RectOffset{.left = 30, .right = 5, .top = 60, .bottom = 20}));
  EXPECT_NEAR(container.GetRect().ScreenBounds().max.y, 2280, 0.01);

  container.fit.conformX = false;
  platform.screen = ScreenFacts::OfSize({2340, 1080});
  RunFrames();
  EXPECT_EQ(container.GetRect().AnchorMin(), Vec2(0, 0));
  // The new screen has no margins of its own, so the minimum of 60 at the top leaves 1020 of 1080.
  EXPECT_EQ(container.GetRect().AnchorMax(), Vec2(1, 1020 / 1080.0f));
}

TEST_F(SafeAreaContainer, LeavesTheAnchorsAloneWhileNothingChanges) {
  UiRect& rect = AddSafeAreaContainer(Theme::AddCanvas("Canvas").Object()).GetRect();
  RunFrames(2);
  // Changed from outside to reveal any rewrite: an unchanged screen must not bring the old anchors
  // back.
  rect.SetAnchorMin({0.5f, 0.5f});
  RunFrames(2);
  EXPECT_EQ(rect.AnchorMin(), Vec2(0.5f, 0.5f));
}

TEST_F(SafeAreaContainer, GivesUpWithoutACanvas) {
  const auto& container = AddSafeAreaContainer(SceneObject::Create("Plain"));
  RunFrames(3);
  // Three frames log one error, not one each.
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("safe area is ignored")));
  EXPECT_EQ(container.LayoutTracker(), DrivenProperties());
  EXPECT_EQ(container.GetRect().AnchorMin(), Vec2(0, 0));
}

}  // namespace
}  // namespace Tarnic::UI
