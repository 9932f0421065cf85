/*
 * Plays an Animator frame by frame and checks the poses, events and state changes that result.
 * States are built by chained calls that add keys, timed events, looping and a next state, and
 * Note makes callbacks that append to a shared list, so its contents show the firing order. The
 * arithmetic rests on 60 frames a second, and some tests raise the speed or the time scale to
 * squeeze seconds into one frame.
 */
#include "engine/animation/animator.h"

#include "engine/core/time.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AnimatorTest : public Testing::EngineTest {
 protected:
  std::function<void()> Note(std::string event) {
    return [this, event] { events.push_back(event); };
  }
  [[nodiscard]] float X() const { return object.LocalPosition().x; }
  /// A state that moves the object from x = 0 to x = 10 in a second.
  AnimatorState& AddSlide(std::string name) {
    return animator.AddState(std::move(name), 1).Position(object, {{0, Vec3(0)}, {1, {10, 0, 0}, Ease::Linear}});
  }

  // Members are initialised in the order they are declared, so object has to stay above animator,
  // which is added to it.
  SceneObject& object = SceneObject::Create("Bus");
  Animator& animator = object.Add<Animator>();
  std::vector<std::string> events;
};

TEST_F(AnimatorTest, PlaysKeysAtItsSpeedAndThenLetsGoOfTheLastPose) {
  AddSlide("Drive");
  animator.SetSpeed(2);
  // 15 frames are 0.25 s, which at speed 2 plays half of the slide. After 60 frames the normalized
  // time is 2, as it runs on past the end of a state that does not loop.
  RunFrames(15);
  EXPECT_NEAR(X(), 5, 0.01);
  RunFrames(45);
  EXPECT_EQ(X(), 10);
  EXPECT_NEAR(animator.NormalizedTime(), 2, 0.01);

  // Once the last key has been applied the animator stops writing the position, so a value set
  // from outside stays.
  object.SetLocalPosition({3, 0, 0});
  RunFrames();
  EXPECT_EQ(X(), 3);
}

TEST_F(AnimatorTest, ALongFrameFiresEveryEventOnceAcrossStatesAndLoops) {
  animator.AddState("Intro", 1).Event(1, Note("end")).Event(0, Note("start")).Then("Beat");
  animator.AddState("Beat", 2).Loop().Event(0, Note("down")).Event(1, Note("up"));
  // One frame now lasts 5.5 s. Intro takes 1, and the other 4.5 cover two passes of the 2 s Beat
  // and a quarter of a third, hence 2.25 and the third "down". Events fire by time, although "end"
  // was added before "start".
  animator.SetSpeed(5.5f * 60);
  RunFrames();
  EXPECT_THAT(events, ElementsAre("start", "end", "down", "up", "down", "up", "down"));
  EXPECT_NEAR(animator.NormalizedTime(), 2.25, 0.01);

  events.clear();
  Time::SetScale(0);
  RunFrames(3);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(AnimatorTest, AnEventSeesItsOwnPoseAndMayHideTheObjectWhichThenStartsOver) {
  float seen = 0;
  AddSlide("Close")
      .Event(0.5f,
             [&] {
               seen = X();
               object.SetActive(false);
             })
      .Event(0.51f, Note("late"));
  // Each frame now lasts a whole second, yet the event at 0.5 must see x = 5 and not the pose at
  // the frame's end. Hiding the object there also holds back "late", due in the same frame.
  Time::SetScale(60);
  RunFrames(2);
  EXPECT_FLOAT_EQ(seen, 5);
  EXPECT_THAT(events, IsEmpty());

  object.SetActive(true);
  // The first pose is back as soon as the object is active, before a frame has run. The next frame
  // reaches the event again and hides the object again.
  EXPECT_EQ(X(), 0);
  RunFrames();
  EXPECT_FALSE(object.IsActiveSelf());
}

TEST_F(AnimatorTest, TriggersWaitForTheirStateAndAreTakenOldestFirst) {
  animator.AddState("Hidden");
  animator.AddState("Shown", 1).Event(0, Note("shown"));
  animator.AddState("Hiding", 0.1f).Event(0, Note("hiding")).Then("Hidden");
  animator.OnTrigger("Show", "Shown", "Hidden").OnTrigger("Hide", "Hiding");

  animator.SetTrigger("Show");
  animator.SetTrigger("Hide");
  RunFrames(2);
  // Show is accepted from Hidden alone, so it waits while Hiding plays and is taken once Hidden
  // follows.
  animator.SetTrigger("Show");
  RunFrames();
  EXPECT_EQ(animator.StateName(), "Hiding");
  RunSeconds(0.5);

  animator.SetTrigger("Hide");
  animator.ResetTrigger("Hide");
  RunFrames();
  EXPECT_THAT(events, ElementsAre("shown", "hiding", "shown"));
}

TEST_F(AnimatorTest, BooleansSwitchStatesWithoutRestartingThem) {
  animator.AddState("Idle");
  AddSlide("Walk").Loop();
  animator.OnBool("Walking", true, "Walk").OnBool("Walking", false, "Idle");

  animator.SetBool("Walking", true);
  // 90 frames are one and a half passes. Walking is true throughout, and entering Walk anew on
  // each frame would hold x near 0.
  RunFrames(90);
  EXPECT_NEAR(X(), 5, 0.01);
  animator.SetBool("Walking", false);
  RunFrames();
  EXPECT_EQ(animator.StateName(), "Idle");
}

TEST_F(AnimatorTest, RebindReturnsToRestAndDropsWhatWasComing) {
  object.SetLocalPosition({-7, 0, 0});
  animator.AddState("Parked");
  AddSlide("Arriving").Event(1, Note("stopped"));
  animator.OnTrigger("Go", "Arriving");
  animator.SetTrigger("Go");
  RunFrames(30);

  // This second Go is still pending when Rebind comes. If it survived, Arriving would play during
  // the next two seconds and note "stopped".
  animator.SetTrigger("Go");
  animator.Rebind();
  RunSeconds(2);
  EXPECT_EQ(X(), -7);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(AnimatorTest, PlaySkipsEarlierEventsAndDisablingOnlyPauses) {
  animator.AddState("Idle");
  AddSlide("Drive").Event(0.2f, Note("early")).Event(0.8f, Note("late"));
  animator.UseRealTime().Play("Drive", 0.5f);
  Time::SetScale(0);

  // Unlike deactivating the object, disabling the animator keeps its place: it goes on from 0.5,
  // so "early" is not noted.
  animator.SetEnabled(false);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(X(), 5);
  animator.SetEnabled(true);
  RunSeconds(1);
  EXPECT_THAT(events, ElementsAre("late"));
  EXPECT_THROW(animator.Play("Fly"), std::invalid_argument);
}

TEST_F(AnimatorTest, SurvivesDestroyedTargetsThrowingEventsAndCirclesOfEmptyStates) {
  SceneObject& door = object.AddChild("Door");
  animator.AddState("Open", 0.1f)
      .UniformScale(door, {{0, 1}, {0.1f, 2}})
      .Event(0.05f, [] { throw std::runtime_error("jammed"); })
      .Event(0.05f, Note("next"))
      .Event(0.1f, &door, &SceneObject::Destroy)
      .Then("A");
  animator.AddState("A").Then("B");
  animator.AddState("B").Then("A");
  // The state has keys and an event bound to the door, which is gone before they are due. A and B
  // have no length and follow each other, so the frame must not chase them for ever.
  door.Destroy();
  RunSeconds(0.5);
  EXPECT_THAT(events, ElementsAre("next"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("jammed")));
}

}  // namespace
}  // namespace Engine
