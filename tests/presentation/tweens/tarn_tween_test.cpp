/*
 * Plays tweens on a real scene object, frame by frame, and checks its values and the order of
 * callbacks. The fixture's Slide moves the card from x = 2 to 12, so x tells how far a tween has
 * come. Callbacks made by Note append to events, and the sequence adds "all" when it ends. Times
 * are counted in frames, 60 to the second.
 */
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/world/world_sprite.h"
#include "presentation/tweens/tarn_tween_sequence.h"
#include "presentation/tweens/tarn_tweener_component.h"
#include "support/engine/engine_test.h"

namespace Tarnic::Tweening {
namespace {

using testing::ElementsAre;

class TarnTweenTest : public Testing::EngineTest {
 protected:
  TarnTweenTest() { sequence.OnFinishedCallback.Add(&sequence, Note("all")); }

  std::function<void()> Note(std::string event) {
    return [this, event] { events.push_back(event); };
  }
  /// From x = 2 to x = 12.
  TarnTweenData Slide(float seconds) {
    return {.Target = object,
            .Duration = seconds,
            .From = {2, 0, 0},
            .To = {12, 0, 0},
            .OnFinishedCallback = Note("slide")};
  }
  [[nodiscard]] float X() const { return object.LocalPosition().x; }

  SceneObject& object = SceneObject::Create("Card");
  TarnTweenRunner runner;
  TarnTweenSequence sequence;
  std::vector<std::string> events;
};

TEST_F(TarnTweenTest, JumpsThenWaitsThenPlaysEvenWhileTheGameIsFrozen) {
  // With the game's time stopped, the tweens have to run on unscaled time.
  Time::SetScale(0);
  TarnTweenData data = Slide(1);
  data.Delay = 0.5f;
  runner.Play(data);
  RunFrames();
  EXPECT_EQ(X(), 2);
  // One second in all: after the delay of 0.5, half of the slide is done, which is x = 7.
  RunFrames(59);
  EXPECT_NEAR(X(), 7, 0.01);

  // Without the jump to From, the slide starts where the card is, at 7. Halfway to 12 is 9.5. This
  // play replaces the first, whose "slide" is therefore never noted.
  data.StartOffset = false;
  data.OnFinishedCallback = Note("again");
  runner.Play(data);
  RunFrames(60);
  EXPECT_NEAR(X(), 9.5, 0.01);
  RunSeconds(1);
  EXPECT_THAT(events, ElementsAre("again"));
}

TEST_F(TarnTweenTest, ByAddsToTheCurrentValueOfEveryKind) {
  const auto by = [&](SceneObject& target, AnimationTypes type, Vec3 offset) {
    // The runner is a temporary, so the tween has to go on after it is gone. OutBack overshoots on
    // its way, yet must land exactly on the end value.
    TarnTweenRunner().Play(
        {target, type, AnimationMethods::By, Ease::OutBack, 0.1f, 0, false, false, false, {}, offset});
  };
  object.SetLocalPosition({1, 2, 3}).SetLocalRotation(FromEuler({0, 0, 340}));
  by(object, AnimationTypes::Move, Vec3(1));
  by(object, AnimationTypes::Scale, Vec3(1));
  by(object, AnimationTypes::Rotate, {0, 0, 30});
  SceneObject& panel = UiRect::Create("Panel", SceneObject::Create("Screen")).Object();
  by(panel, AnimationTypes::Fade, Vec3(-0.25f));
  WorldSprite& sprite = SceneObject::Create("Heart").Add<WorldSprite>(nullptr, 1.0f);
  by(sprite.Object(), AnimationTypes::Fade, Vec3(-0.5f));

  RunSeconds(0.2);
  EXPECT_EQ(object.LocalPosition(), Vec3(2, 3, 4));
  EXPECT_EQ(object.LocalScale(), Vec3(2));
  // 340 + 30 is 370 degrees, which reads back as 10.
  EXPECT_NEAR(ToEuler(object.LocalRotation()).z, 10, 0.01);
  // The panel was given no CanvasGroup here, so the fade has to supply one, starting from an alpha
  // of 1.
  EXPECT_EQ(panel.Get<CanvasGroup>()->Alpha(), 0.75f);
  EXPECT_EQ(sprite.GetColor().a, 0.5f);
}

TEST_F(TarnTweenTest, ASequenceGoesOnPastEntriesThatCannotPlay) {
  // The second entry has no target and the third fades an object that has nothing to fade. Neither
  // may hold up the sequence for its 9 seconds.
  sequence.tweenDatas = {Slide(0.5f),
                         {.Duration = 9, .OnFinishedCallback = Note("no target")},
                         {.Target = object, .AnimationType = AnimationTypes::Fade, .Duration = 9},
                         Slide(0.5f)};
  sequence.Play();
  EXPECT_THAT(events, ElementsAre("no target"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Tried to animate an object with no target"));

  // At 0.75 seconds the second slide is halfway, which shows that the entries between took no
  // time.
  RunFrames(45);
  EXPECT_NEAR(X(), 7, 0.01);
  RunFrames(16);
  EXPECT_THAT(events, ElementsAre("no target", "slide", "slide", "all"));
}

TEST_F(TarnTweenTest, InParallelItFinishesAfterTheLongestEntryAndLoopsGoOnUntilStopped) {
  sequence.method = SequenceMethod::Parallel;
  // The second entry ends after 0.3 + 0.4 seconds, or 42 frames, and so sets the length of the
  // whole. It names no target and takes the default one.
  sequence.tweenDatas = {Slide(0.5f), {.AnimationType = AnimationTypes::Scale, .Duration = 0.4f, .Delay = 0.3f}};
  sequence.tweenDatas[0].Loop = sequence.tweenDatas[0].PingPong = true;
  sequence.SetDefaultTarget(object);
  sequence.Play();
  RunFrames(41);
  EXPECT_THAT(events, ElementsAre());
  RunFrames(13);
  EXPECT_THAT(events, ElementsAre("all"));

  sequence.Play();
  // Stopped before a frame runs, so the new play moves nothing. The card stays where 0.9 seconds
  // left it: 0.4 of 0.5 seconds into the way back, at 12 - 8 = 4.
  sequence.Stop();
  RunSeconds(1);
  EXPECT_NEAR(X(), 4, 0.01);
  EXPECT_THAT(events, ElementsAre("all"));
}

TEST_F(TarnTweenTest, TheComponentPlaysWhileItIsEnabled) {
  object.Add<TarnTweenerComponent>(Slide(1));
  RunFrames(30);
  object.SetActive(false);
  RunSeconds(1);
  EXPECT_NEAR(X(), 7, 0.01);

  object.SetActive(true);
  // Long enough for a whole slide, should it start over.
  RunSeconds(1.1);
  EXPECT_THAT(events, ElementsAre("slide"));
}

}  // namespace
}  // namespace Tarnic::Tweening
