/*
 * Measures building the animals' habitats and then running them. Both benchmarks go through
 * AddEveryHabitat, which puts one habitat for each animal into the park at the given tier; the
 * first times that work, while the second does it ahead of its loop and times only the frames.
 */
#include <benchmark/benchmark.h>

#include "game/scenery/animals.h"
#include "game/scenery/habitat.h"
#include "game/scenery/habitat_plans.h"
#include "support/engine/test_device.h"

namespace {

using namespace Engine;
using namespace Vantoly;

void AddEveryHabitat(SceneObject& park, int tier) {
  for (int animal = 0; animal < std::ssize(Animals()); ++animal) AddHabitat(park, animal, tier);
}

/// As at start-up: with reading the files and making the meshes.
void BuildEveryHabitatAtEveryTier(benchmark::State& state) {
  Testing::TestDevice device;
  for (auto _ : state) {
    device.Restart();
    SceneObject& park = SceneObject::Create("Park");
    for (int tier = 0; tier < kHabitatTierCount; ++tier) AddEveryHabitat(park, tier);
  }
}
BENCHMARK(BuildEveryHabitatAtEveryTier)->Unit(benchmark::kMillisecond);

void FrameOfEveryHerdAmbling(benchmark::State& state) {
  Testing::TestDevice device;
  // Tiers count from 0, so this is the last one.
  AddEveryHabitat(SceneObject::Create("Park"), kHabitatTierCount - 1);
  for (auto _ : state) device.RunFrames(1);
}
BENCHMARK(FrameOfEveryHerdAmbling)->Unit(benchmark::kMicrosecond);

}  // namespace
