/*
 * Walks agents over a small baked surface and checks where they are after a set time, so most
 * expectations rest on speed times seconds. Every test starts from the fixture's bake, spawns
 * agents on it, sets destinations and then runs frames, since paths are found and followed as
 * frames pass. One test adds to the shared ground and bakes again under a walking agent's feet.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/nav_surface.h"
#include "engine/scene/scene_object.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

using GroundShapes::Box;

/// A square of 20 with a block in its middle that leaves streets 4 wide, and an island that no street reaches.
class NavAgentTest : public Testing::EngineTest {
 protected:
  static constexpr Rect kBlock{{-6, -6}, {6, 6}};
  static constexpr Vec3 kSouth{0, 0, -8};
  // Lies east of the middle so that one way round is plainly shorter: skirting the block's corners
  // from kSouth takes about 21.9 by the east and 27.5 by the west.
  static constexpr Vec3 kNorth{3, 0, 8};
  static constexpr Vec3 kIsland{20, 0, 0};

  NavAgentTest() {
    ground.AddFloor(Box({0, 0}, {20, 20}));
    ground.AddObstacle(Box(kBlock));
    ground.AddFloor(GroundShapes::Disc({20, 0}, 3));
    surface.Bake(ground);
  }

  static NavAgent& Spawn(Vec3 position) { return SceneObject::Create("Walker").SetPosition(position).Add<NavAgent>(); }
  static bool IsAt(const NavAgent& agent, Vec3 point) {
    return glm::distance(agent.Object().Position(), point) < 0.01f;
  }

  NavGeometry ground;
  // The scene object owns the surface. It exists before the constructor's body runs, which bakes
  // into it.
  NavSurface& surface = SceneObject::Create("Ground").Add<NavSurface>();
};

TEST_F(NavAgentTest, WalksRoundAnObstacleFacingItsWayAndStops) {
  NavAgent& agent = Spawn(kSouth);
  agent.SetDestination(kNorth);
  RunFrames();
  EXPECT_EQ(agent.GetPathStatus(), PathStatus::Complete);
  EXPECT_NEAR(agent.RemainingDistance(), 22.5, 0.5);

  RunSeconds(3.5);
  // Setting the same destination again must neither start a new search nor cost speed. By now the
  // agent is in the east street, heading along z.
  agent.SetDestination(kNorth);
  EXPECT_FALSE(agent.IsPathPending());
  EXPECT_NEAR(agent.Velocity().z, 3.5, 0.01);
  EXPECT_NEAR(agent.Object().Forward().z, 1, 0.01);

  RunSeconds(4);
  EXPECT_TRUE(IsAt(agent, kNorth));
  EXPECT_EQ(agent.RemainingDistance(), 0);
  EXPECT_EQ(agent.Velocity(), Vec3(0));
}

TEST_F(NavAgentTest, BrakesAndTurnsOnlyWhenToldTo) {
  for (const bool isCareful : {true, false}) {
    NavAgent& agent = Spawn({-4, 0, -8});
    agent.autoBraking = agent.updatesRotation = isCareful;
    agent.SetDestination(kSouth);
    // Stops just short of the goal, where a braking agent is already slow and one that does not
    // brake still has its speed.
    ASSERT_TRUE(RunUntil([&] { return agent.Object().Position().x > -0.06f; }));
    EXPECT_EQ(glm::length(agent.Velocity()) < 2, isCareful);
    EXPECT_NEAR(agent.Object().Forward().x, isCareful ? 1 : 0, 0.01);
  }
}

TEST_F(NavAgentTest, ACrowdFillsTheStreetAndStaysOnIt) {
  std::vector<NavAgent*> crowd;
  for (int i = 0; i < 20; ++i) {
    crowd.push_back(&Spawn(kSouth));
    crowd.back()->spread = 6;
    crowd.back()->SetDestination(kNorth);
  }
  std::set<int> files;
  for (int frame = 0; frame < 12 * 60; ++frame) {
    RunFrames();
    for (const NavAgent* agent : crowd) {
      const Vec3 at = agent->Object().Position();
      ASSERT_FALSE(kBlock.Contains({at.x, at.z}));
      ASSERT_LT(std::max(std::abs(at.x), std::abs(at.z)), 10);
      // Taken as the crowd passes the block's middle. The east street runs from x 6 to 10, so
      // whole parts 6 to 9 mean its full width is used, and an agent going west would add a
      // negative number.
      if (std::abs(at.z) < 0.1f) files.insert(static_cast<int>(at.x));
    }
  }
  EXPECT_THAT(files, testing::ElementsAre(6, 7, 8, 9));
  for (const NavAgent* agent : crowd) EXPECT_TRUE(IsAt(*agent, kNorth));
}

TEST_F(NavAgentTest, TellsWhenThereIsNoWayAndFindsOneAfterANewBake) {
  NavAgent& agent = Spawn(kSouth);
  agent.SetDestination({100, 0, 100});
  RunFrames(10);
  EXPECT_EQ(agent.GetPathStatus(), PathStatus::Invalid);
  EXPECT_TRUE(IsAt(agent, kSouth));

  agent.SetDestination(kIsland);
  RunSeconds(8);
  EXPECT_EQ(agent.GetPathStatus(), PathStatus::Partial);
  EXPECT_NEAR(agent.Object().Position().x, 9.75, 0.3);

  // Bridges the gap between the square, which ends at x 10, and the island, which begins at 17.
  // The agent gets no new destination and must go on to the old one by itself.
  ground.AddFloor(GroundShapes::Strip({9, 0}, {19, 0}, 1.5f));
  surface.Bake(ground);
  RunSeconds(8);
  EXPECT_EQ(agent.GetPathStatus(), PathStatus::Complete);
  EXPECT_TRUE(IsAt(agent, kIsland));

  EXPECT_THROW(surface.Bake({}), std::runtime_error);
  // A bake that throws leaves the former surface in use: the nearest ground to a point inside the
  // block is still just outside its east face.
  EXPECT_NEAR(surface.NearestPoint({5, 3, 0})->x, 6.25, 0.3);
}

TEST_F(NavAgentTest, SearchesTakeTurnsWithinTheBudgetAndSurviveChangesOfPlan) {
  SetPathFindingIterationsPerFrame(1);
  NavAgent& destroyed = Spawn(kSouth);
  NavAgent& redirected = Spawn(kSouth);
  NavAgent& teleported = Spawn(kSouth);
  NavAgent& last = Spawn(kSouth);
  for (NavAgent* agent : {&destroyed, &redirected, &teleported, &last}) agent->SetDestination(kNorth);

  destroyed.Object().Destroy();
  RunFrames(2);
  EXPECT_TRUE(redirected.IsPathPending());
  redirected.SetDestination({-8, 0, -8});
  teleported.Teleport(kIsland);
  RunSeconds(8);
  EXPECT_TRUE(IsAt(redirected, {-8, 0, -8}));
  // Teleporting drops the destination, or the agent would have left the island's centre.
  EXPECT_TRUE(IsAt(teleported, kIsland));
  EXPECT_TRUE(IsAt(last, kNorth));
}

TEST_F(NavAgentTest, ADestinationSetWhileInactiveWaitsAndDisablingDropsIt) {
  NavAgent& agent = Spawn(kSouth);
  agent.Object().SetActive(false);
  agent.SetDestination(kNorth);
  RunFrames(5);
  agent.Object().SetActive(true);
  RunSeconds(1);
  // The way to kNorth first leads east, so x shows that the walk began.
  EXPECT_GT(agent.Object().Position().x, 2);

  agent.SetEnabled(false);
  agent.Object().SetPosition(kSouth);
  agent.SetEnabled(true);
  RunSeconds(1);
  EXPECT_TRUE(IsAt(agent, kSouth));
}

}  // namespace
}  // namespace Engine
