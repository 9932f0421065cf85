/*
 * Moves a box with tweens and sequences and compares its x with a value worked out by hand at 60
 * frames a second. A tween plays without a start call, while one given to Append waits for its
 * turn in the sequence. Count tallies completions, which must stay at zero for endless loops and
 * for a sequence that is killed.
 */
#include "engine/animation/tween.h"

#include "engine/animation/ui_tweens.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

class TweenTest : public Testing::EngineTest {
 protected:
  Tween SlideTo(float x, float seconds) { return Tweens::Move(object, {x, 0, 0}, seconds).SetEase(Ease::Linear); }
  [[nodiscard]] float X() const { return object.LocalPosition().x; }
  std::function<void()> Count() {
    return [this] { ++completions; };
  }

  SceneObject& object = SceneObject::Create("Box");
  int completions = 0;
};

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
  constexpr int kSteps = 1000;
  // The loop ends at OutBounce, so a curve placed after it in the enum would go unchecked.
  for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
    float previous = 0;
    for (int step = 0; step <= kSteps; ++step) {
      const float value = Eased(static_cast<Ease>(ease), static_cast<float>(step) / kSteps);
      // std::exchange hands over the former value while storing the new one. As previous begins at
      // 0, step 0 also checks where the curve starts.
      ASSERT_NEAR(value, std::exchange(previous, value), 0.02) << ease << " at " << step;
    }
    EXPECT_EQ(previous, 1);
  }
}

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndCompletesOnce) {
  const Tween tween = SlideTo(10, 1).SetDelay(0.5f).OnComplete(Count());
  RunFrames(20);
  // The delay ends at frame 30, after this move, so the slide runs from 6 to 10 and is at 8
  // halfway. A start value taken at creation would give 5.
  object.SetLocalPosition({6, 0, 0});
  RunFrames(40);
  EXPECT_NEAR(X(), 8, 0.01);
  RunSeconds(2);
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, LoopsRestartOrComeBack) {
  for (const auto& [type, expected] : {std::pair(LoopType::Restart, 2.5), std::pair(LoopType::PingPong, 7.5)}) {
    object.SetLocalPosition(Vec3(0));
    const Tween tween = SlideTo(10, 1).SetLoops(Tween::kForever, type).OnComplete(Count());
    // After 3.25 s the fourth pass is a quarter done: 2.5 when each pass restarts, 7.5 when this
    // one runs backwards.
    RunFrames(3 * 60 + 15);
    tween.Kill();
    RunFrames(10);
    EXPECT_NEAR(X(), expected, 0.01);
  }
  SlideTo(1, 0).SetLoops(Tween::kForever);  // must not hang the frame
  RunFrames();
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, RotatesTheShortestWay) {
  object.SetLocalRotation(FromEuler({0, 0, 350}));
  // The short way is 40 degrees through zero, so halfway is 10. The long way would give 190.
  Tweens::Rotate(object, {0, 0, 30}, 1).SetEase(Ease::Linear);
  RunFrames(30);
  EXPECT_NEAR(ToEuler(object.LocalRotation()).z, 10, 0.1);
}

TEST_F(TweenTest, NestedSequencesCarryTimeOverInOneLongFrame) {
  std::vector<float> stops;
  const auto note = [&] { stops.push_back(X()); };
  TweenSequence inner(&object);
  inner.Append(SlideTo(1, 0.25f)).AppendCallback(note).Append(SlideTo(2, 0.25f).OnComplete(note)).SetLoops(2);
  TweenSequence(&object).Append(Tween()).Append(inner).AppendInterval(0.25f).Append(SlideTo(12, 0.5f));

  // One frame now lasts 1.5 s. The inner sequence takes 1 s for its two loops and the interval
  // 0.25 s, which leaves 0.25 s of the last slide, halfway from 2 to 12. The empty tween takes no
  // time.
  Time::SetScale(1.5f * 60);
  RunFrames();
  EXPECT_THAT(stops, testing::ElementsAre(1, 2, 1, 2));
  EXPECT_NEAR(X(), 7, 0.01);
}

TEST_F(TweenTest, ASequenceSkipsAMemberWhoseOwnerWentAndStopsWhenKilledFromInside) {
  SceneObject& other = SceneObject::Create("Other");
  TweenSequence sequence(&object);
  sequence.Append(Tweens::Scale(other, Vec3(2), 100).OnComplete(Count()))
      .Append(SlideTo(1, 0.1f))
      .AppendCallback([&] { sequence.Kill(); })
      .Append(SlideTo(5, 0))
      .OnComplete(Count());
  RunFrames();
  // The 100 s member must give way at once, without counting as completed. The zero-length slide
  // after Kill would otherwise run in the same frame.
  other.Destroy();
  RunSeconds(1);
  EXPECT_EQ(X(), 1);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, UiTweensGoOnWhileTheGameIsFrozen) {
  CanvasGroup& group = object.Add<CanvasGroup>();
  SceneObject& other = SceneObject::Create("Other");
  Time::SetScale(0);
  Tweens::Fade(group, 0.25f, 0.2f);
  Tweens::Scale(other, Vec3(2), 0.2f);
  RunSeconds(0.5);
  EXPECT_EQ(group.Alpha(), 0.25f);
  EXPECT_EQ(other.LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace Engine
