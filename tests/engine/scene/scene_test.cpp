/*
 * Checks how scene objects and their components live and die, and how routines, clocks, scene
 * loads and transforms behave around that. Probe writes its callbacks as words into a trail owned
 * by the fixture, and a test compares the trail with the order it expects. Destruction and loading
 * are only requested by a call and carried out by a later frame, so tests run frames between the
 * request and the check. LastWords lets a test interfere in the middle of a destruction.
 */
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/scene/live_list.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes each of its steps.
class Probe : public Component {
 public:
  // The trail is only referenced, so its notes outlast the probe and can tell of its destruction.
  explicit Probe(std::vector<std::string>& trail) : _trail(trail) {}

  // Runs at once up to its first wait, so "outer" is noted during the call itself. It then stays
  // suspended until Inner has waited its game second and ended.
  Routine Outer() {
    Note("outer");
    co_await Inner();
    Note("outer end");
  }
  Routine Inner() {
    co_await GameSeconds(1);
    Note("inner end");
  }

 private:
  void Note(const std::string& step) { _trail.push_back(step); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "focus lost"); }
  void OnApplicationPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
  void OnApplicationQuit() override { Note("quit"); }

  std::vector<std::string>& _trail;
};

struct Stepper : Component {
  void PhysicsStep() override { ++physicsSteps; }
  void Update() override {
    ++updates;
    if (throws) throw std::runtime_error("broken");
  }
  int physicsSteps = 0;
  int updates = 0;
  bool throws = false;
};

struct LastWords : Component {
  explicit LastWords(std::function<void()> words) : say(std::move(words)) {}
  void OnDestroy() override { say(); }
  std::function<void()> say;
};

class SceneTest : public Testing::EngineTest {
 protected:
  // Empties the trail as well, so the next check sees only newer notes.
  std::vector<std::string> Take() { return std::exchange(trail, {}); }
  std::vector<std::string> trail;
};

TEST_F(SceneTest, AComponentWakesWhenItsTemplateIsWholeAndActiveAndGoesAtTheEndOfTheFrame) {
  Ref<Probe> probe;
  // The child gets its probe while the root is still active, and the root is switched off only
  // afterwards. Nothing may wake before the builder has returned, or "create" would be noted here.
  SceneObject& root = Instantiate(
      [&](SceneObject& built) {
        probe = built.AddChild("Child").Add<Probe>(trail);
        built.SetActive(false);
      },
      "Root");
  RunFrames();
  EXPECT_THAT(Take(), IsEmpty());

  root.SetActive(true);
  // Activation wakes the component within the call; "start" waits for the next frame.
  EXPECT_THAT(Take(), ElementsAre("create", "enable"));
  root.Destroy();
  // Destroy has only marked the object. It still gets its frame, including the start that was due,
  // and goes at the end of it.
  EXPECT_TRUE(probe);
  RunFrames();
  EXPECT_THAT(Take(), ElementsAre("start", "disable", "destroy"));
  EXPECT_FALSE(probe);
  // A reference to something destroyed tests false, and using it throws instead of reading freed
  // memory.
  EXPECT_THROW((void)probe->IsEnabled(), NullReference);
}

TEST_F(SceneTest, WhatIsMovedOrAddedDuringADestructionGoesToo) {
  SceneObject& doomed = SceneObject::Create("Doomed");
  const Ref<SceneObject> runaway = doomed.AddChild("Runaway");
  // Tries to escape in the midst of its own destruction by moving to the top level.
  runaway->Add<LastWords>([&] { runaway->SetParent(nullptr); });
  // Two levels deep: the first words add a second LastWords, whose words add a probe. The probe
  // wakes and goes within the same destruction, which is why its trail has no "start".
  doomed.Add<LastWords>([&] { doomed.Add<LastWords>([&] { doomed.Add<Probe>(trail); }); });

  doomed.Destroy();
  RunFrames();
  EXPECT_FALSE(runaway);
  EXPECT_THAT(trail, ElementsAre("create", "enable", "disable", "destroy"));
}

TEST_F(SceneTest, AStoppedTaskCanStillTidyUpWhatGoesWithIt) {
  struct Tidier : Component {
    Task<> Hold(std::shared_ptr<void> tidiesUp) {
      // The coroutine now owns the pointer, so stopping it, which destroys its locals, releases
      // the pointer.
      const auto held = std::move(tidiesUp);
      co_await GameSeconds(9);
    }
  };
  SceneObject& doomed = SceneObject::Create("Doomed");
  const Ref<Stepper> earlier = doomed.Add<Stepper>();
  bool wasThere = false;
  // A shared pointer to null still runs its deleter when the last owner goes. The deleter here
  // notes whether a component added earlier to the same object can still be reached at that
  // moment.
  doomed.Add<Tidier>().Hold({nullptr, [&](void*) { wasThere = static_cast<bool>(earlier); }}).Forget();

  doomed.Destroy();
  RunFrames();
  EXPECT_TRUE(wasThere);
}

TEST(LiveList, APassSkipsWhatIsRemovedOrAddedMeanwhile) {
  std::array items{0, 1, 2, 3, 4};
  LiveList<int> list;
  for (int i = 0; i < 4; ++i) list.Add(items[i]);

  std::vector<int> visited;
  list.ForEach([&](int item) {
    visited.push_back(item);
    if (item != 1) return;
    // Removes an item already visited, the current one and the next one. The pass must go on with
    // 3, neither skipping it nor visiting 2, and leave the newly added 4 to a later pass.
    for (int i = 0; i < 3; ++i) list.Remove(items[i]);
    list.Add(items[4]);
  });
  EXPECT_THAT(visited, ElementsAre(0, 1, 3));
  // The list refers to the items themselves, so addresses are compared.
  EXPECT_THAT(list.All(), ElementsAre(&items[3], &items[4]));
}

TEST_F(SceneTest, RoutinesNestAndEndWithAStopOrADeactivation) {
  Probe& probe = SceneObject::Create("Probe").Add<Probe>(trail);
  RunFrames();
  Take();

  probe.Outer();
  RunSeconds(1.1);
  EXPECT_THAT(Take(), ElementsAre("outer", "inner end", "outer end"));

  probe.Outer().Stop();
  // Of three calls, the first is stopped, the second is ended by the deactivation, and the third,
  // made while the object is inactive, does not even reach its first note. That leaves two
  // "outer", and no "inner end" after activation because ended routines do not resume.
  const Routine deactivated = probe.Outer();
  probe.Object().SetActive(false);
  EXPECT_FALSE(deactivated.IsRunning());
  EXPECT_FALSE(probe.Outer().IsRunning());
  probe.Object().SetActive(true);
  RunSeconds(2);
  EXPECT_THAT(Take(), ElementsAre("outer", "outer", "disable", "enable"));
}

TEST_F(SceneTest, StepsFollowTheClocksAndSurviveAnException) {
  SceneObject::Create("Thrower").Add<Stepper>().throws = true;
  const Stepper& stepper = SceneObject::Create("Stepper").Add<Stepper>();
  RunFrames(61);
  EXPECT_EQ(stepper.updates, 61);
  EXPECT_EQ(stepper.physicsSteps, 50);

  // With a step of zero, physics must stand still rather than loop forever: the count stays at 50.
  Time::SetPhysicsStep(0);
  // An hour away makes a single frame. The real clock counts it in full, while the game clock
  // moves on by less than half a second.
  StayAway(3600);
  EXPECT_EQ(stepper.updates, 62);
  EXPECT_EQ(stepper.physicsSteps, 50);
  EXPECT_LT(Time::Game(), 1.5);
  EXPECT_GT(Time::Real(), 3601);
  // One error for each of the 62 frames: the thrower keeps being called, and the stepper created
  // after it still got all its updates.
  EXPECT_EQ(log.TakeErrors().size(), 62u);
}

TEST_F(SceneTest, QuittingRunsTheGamesHandlersBeforeTheStoresFlushAndCanBeRepeated) {
  const Owner store;
  for (int run = 0; run < 3; ++run) {
    Probe& probe = SceneObject::Create("Probe").Add<Probe>(trail);
    probe.Outer();
    Runtime::Current().flushStores.Add(&store, [this] { trail.emplace_back("flush"); });
    // Drops the notes of creation, so only those of quitting remain.
    Take();
    Restart();
    // The flush on pausing is followed by another after the destruction, which catches what the
    // last handlers stored. Two flushes in every run also show that handlers of earlier runs are
    // gone.
    EXPECT_THAT(Take(), ElementsAre("focus lost", "pause", "flush", "quit", "disable", "destroy", "flush"));
  }
}

TEST_F(SceneTest, ASingleLoadClosesEverythingButTheKeptObjects) {
  for (const char* name : {"A", "B"}) Scenes().Register(name, [](Scene& scene) { scene.Add("In " + scene.Name()); });
  Await(Scenes().Load("A")->GetTask());
  Await(Scenes().Load("B", LoadMode::Additive)->GetTask());
  // An additive load leaves the active scene as it was.
  EXPECT_EQ(Scenes().ActiveScene().Name(), "A");
  const Ref<SceneObject> closed = Scenes().FindObject("In B");
  const Ref<SceneObject> kept = SceneObject::Create("Kept");
  kept->KeepAcrossLoads();

  // Indices follow the order of registration, so 1 is B, which is loaded already.
  const auto load = Scenes().Load(1);
  // While activation is held back, the old scenes stay open however many frames pass.
  load->allowActivation = false;
  RunFrames(5);
  EXPECT_TRUE(closed);
  load->allowActivation = true;
  RunFrames();

  EXPECT_EQ(Scenes().ActiveScene().BuildIndex(), 1);
  EXPECT_FALSE(Scenes().FindScene("A"));
  // B is open again, but with new objects; the reference to the old one must not find them.
  EXPECT_FALSE(closed);
  EXPECT_TRUE(kept);
}

TEST_F(SceneTest, ASceneThatFailsToBuildLeavesNothingBehind) {
  Scenes().Register("Broken", [this](Scene& scene) {
    scene.Add("Half").Add<Probe>(trail);
    throw std::runtime_error("no such model");
  });
  Scenes().Load("Broken");
  RunFrames(2);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no such model")));
  EXPECT_THAT(Scenes().AllRoots(), IsEmpty());
  // The probe was added before the exception, yet it never woke, so it notes neither a creation
  // nor a destruction.
  EXPECT_THAT(trail, IsEmpty());
}

TEST_F(SceneTest, TransformsComposeAndSurviveANewParent) {
  SceneObject& parent = SceneObject::Create("Parent");
  SceneObject& child = parent.AddChild("Child").SetLocalPosition({0, 0, 1});
  EXPECT_EQ(child.Position(), Vec3(0, 0, 1));

  parent.SetLocalPosition({10, 0, 0}).SetLocalRotation(FromEuler({0, 90, 0})).SetLocalScale(Vec3(2));
  // Scale, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), turns to (2, 0, 0) and
  // moves to (12, 0, 0).
  EXPECT_LT(glm::distance(child.Position(), Vec3(12, 0, 0)), 1e-5f);
  // A parent below its own child would close a loop.
  EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);

  child.SetParent(nullptr, SceneObject::Keep::WorldPose);
  EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(12, 0, 0)), 1e-5f);
}

}  // namespace
}  // namespace Engine
