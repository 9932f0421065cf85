/*
 * Measures navigation on a grid of streets: baking the mesh, and frames in which 600 agents cross
 * it. Streets supplies the ground for both, and RandomCrossing picks the agents' starts and goals
 * from the points where those streets meet, so the two must share kBlocks and kPitch.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/data/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/scene_object.h"
#include "support/engine/test_device.h"

namespace {

using namespace Engine;

constexpr int kBlocks = 7;
constexpr float kPitch = 13;

/// Streets between 49 lawns, each with a lamp: more ground than the largest park.
NavGeometry Streets() {
  NavGeometry ground;
  ground.AddFloor(GroundShapes::Box({Vec2(-3), Vec2(kBlocks * kPitch + 3)}));
  for (int x = 0; x < kBlocks; ++x) {
    for (int z = 0; z < kBlocks; ++z) {
      // The first lawn is centred on 6.5 and runs from 1.5 to 11.5, the next starts at 14.5:
      // streets are 3 wide and centred on multiples of 13.
      const Vec2 center = (Vec2(x, z) + 0.5f) * kPitch;
      ground.AddObstacle(GroundShapes::Box(center, {10, 10}));
      // Reaches from 4.8 to 5.6 off the centre, past the lawn's edge at 5, so it narrows the
      // street there to 2.4.
      ground.AddObstacle(GroundShapes::Disc(center + Vec2(5.2f, 0), 0.4f));
    }
  }
  return ground;
}

Vec3 RandomCrossing() {
  Random& random = Random::Shared();
  // Indices 0 to 7 give 0 to 91, within the floor's end at 94; an 8 would give 104, off the floor.
  return Vec3(random.Range(0, kBlocks + 1), 0, random.Range(0, kBlocks + 1)) * kPitch;
}

void BakeNavigationMesh(benchmark::State& state) {
  const Testing::TestDevice device;
  const NavGeometry ground = Streets();
  NavSurface& surface = SceneObject::Create("Ground").Add<NavSurface>();
  for (auto _ : state) surface.Bake(ground);
}
BENCHMARK(BakeNavigationMesh)->Unit(benchmark::kMillisecond);

/// A whole frame, in which each agent is given its destination again, as a visitor is, or a new one when it is there.
void FrameOf600WalkingAgents(benchmark::State& state) {
  Testing::TestDevice device;
  SceneObject& crowd = SceneObject::Create("Crowd");
  crowd.Add<NavSurface>().Bake(Streets());
  SetPathFindingIterationsPerFrame(400);
  std::vector<std::pair<NavAgent*, Vec3>> walkers;
  for (int i = 0; i < 600; ++i) {
    NavAgent& agent = crowd.AddChild("Walker").SetPosition(RandomCrossing()).Add<NavAgent>();
    agent.spread = 2.5f;
    walkers.emplace_back(&agent, RandomCrossing());
  }

  for (auto _ : state) {
    for (auto& [agent, destination] : walkers) {
      if (glm::distance(agent->Object().Position(), destination) < 1) destination = RandomCrossing();
      agent->SetDestination(destination);
    }
    device.RunFrames();
  }
  state.counters["walking"] = static_cast<double>(
      std::ranges::count_if(walkers, [](const auto& walker) { return walker.first->Velocity() != Vec3(0); }));
}
BENCHMARK(FrameOf600WalkingAgents)->Unit(benchmark::kMillisecond)->Iterations(3600);

}  // namespace
