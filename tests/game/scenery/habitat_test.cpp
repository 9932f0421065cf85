/*
 * Checks the animal list, the habitat plans and the models against each other, then builds real
 * habitats and lets the herds move. AddHabitat turns an animal index and a tier into a scene
 * object: its model renderers are counted as the herd, and its scenery pieces are the props. The
 * indices used here follow the order of the animal list, so reordering that list changes what the
 * tests look at.
 */
#include "game/scenery/habitat.h"

#include <set>

#include "engine/geometry/models.h"
#include "engine/world/model_renderer.h"
#include "engine/world/scenery.h"
#include "framework/prelude.h"
#include "game/scenery/animals.h"
#include "game/scenery/habitat_plans.h"
#include "support/engine/engine_test.h"

namespace Vantoly {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int kAnimalCount = 22;
constexpr int kLastTier = kHabitatTierCount - 1;

using Habitats = Testing::EngineTest;

TEST_F(Habitats, EveryAnimalIsDifferentMovesAndIsCheapToDraw) {
  ASSERT_EQ(Animals().size(), kAnimalCount);
  EXPECT_EQ(Animals()[3].name, "Flamingos");

  std::set<std::string> seen;
  for (const Animal& animal : Animals()) {
    SCOPED_TRACE(animal.name);
    // Models and habitats share one set, so a name may not repeat within either kind nor across
    // the two. An insert reports false for a name already there.
    EXPECT_TRUE(seen.insert(animal.model).second && seen.insert(animal.habitat).second);
    const Mesh& mesh = *FindModel(animal.model);
    EXPECT_TRUE(std::ranges::any_of(mesh.limbs, [](const Limb& limb) { return limb.idleDegrees > 0; }));
    EXPECT_TRUE(std::ranges::any_of(mesh.limbs, [](const Limb& limb) { return limb.walkDegrees > 20; }));
    // The lowest point of the model has to lie close to height 0, or the animal would float or
    // sink.
    EXPECT_NEAR(mesh.bounds.min.y, 0, 0.08);
    EXPECT_LE(mesh.TriangleCount(), 450);
  }
}

TEST_F(Habitats, EveryTierAddsPropsAndTheHerdGrows) {
  SceneObject& plot = SceneObject::Create("Plot");
  for (int animal = 0; animal < kAnimalCount; ++animal) {
    SCOPED_TRACE(Animals()[animal].name);
    for (const auto& added : HabitatPlans::Instance().habitats.at(Animals()[animal].habitat).tiers) {
      EXPECT_FALSE(added.empty());
    }
    // Each call adds another habitat to the plot but counts only inside the one it returns, so
    // earlier ones do not disturb the number.
    const auto herdAt = [&](int tier) {
      return AddHabitat(plot, animal, tier).GetAllInChildren<ModelRenderer>().size();
    };
    // The upgrade panel promises a new animal at tiers 1 and 3.
    EXPECT_GT(herdAt(0), 0);
    EXPECT_GT(herdAt(1), herdAt(0));
    EXPECT_GT(herdAt(3), herdAt(2));
    // A tier past the end gives the same herd as the last one.
    EXPECT_EQ(herdAt(kLastTier + 5), herdAt(kLastTier));
  }
}

TEST_F(Habitats, ALaterPropReplacesTheOneOnItsSpot) {
  // The index into the animal list.
  constexpr int kTortoises = 18;  // whose last tier puts a lighthouse where a rock was
  const auto countAt = [](int tier, std::string_view model) {
    const SceneObject& habitat = AddHabitat(SceneObject::Create("Plot"), kTortoises, tier);
    // Compares mesh pointers, which works because a piece refers to the same mesh that FindModel
    // returns for its name.
    return std::ranges::count(habitat.Get<Scenery>()->Pieces(), FindModel(model), &Scenery::Piece::mesh);
  };
  EXPECT_EQ(countAt(kLastTier - 1, "lighthouse"), 0);
  EXPECT_EQ(countAt(kLastTier, "lighthouse"), 1);
  EXPECT_EQ(countAt(kLastTier, "rock"), countAt(kLastTier - 1, "rock") - 1);
}

TEST_F(Habitats, EveryAnimalFindsRoomToWalkInItsFullestHabitat) {
  SceneObject& plots = SceneObject::Create("Plots");
  // Added in list order under one parent, so the sibling index of a habitat is also its animal
  // index. The failure report below depends on that.
  for (int animal = 0; animal < kAnimalCount; ++animal) AddHabitat(plots, animal, kLastTier);

  const std::vector<ModelRenderer*> bodies = plots.GetAllInChildren<ModelRenderer>();
  std::set<const ModelRenderer*> walked;
  const bool haveAllWalked = RunUntil(
      [&] {
        for (const ModelRenderer* body : bodies) {
          // Collected over time: the animals need not walk at the same moment, only each of them
          // at some point within the limit.
          if (body->IsWalking()) walked.insert(body);
        }
        return walked.size() == bodies.size();
      },
      120);
  // Only a timeout goes on from here, to name each animal that never walked.
  if (haveAllWalked) return;
  for (const ModelRenderer* body : bodies) {
    const int animal = body->Object().Parent()->SiblingIndex();
    EXPECT_TRUE(walked.contains(body)) << Animals()[animal].name;
  }
}

TEST_F(Habitats, AnUnknownModelNamesTheFileAndTheField) {
  AddAsset("park/animals.json", R"([{"name": "Yetis", "model": "yeti", "habitat": "glacier"}])");
  // The replaced asset has to be in place before the restart, so that the list is read from it.
  Restart();
  EXPECT_THAT([] { (void)Animals(); }, ThrowsMessage<JsonError>(AllOf(HasSubstr("animals.json"), HasSubstr("model"))));
}

}  // namespace
}  // namespace Vantoly
