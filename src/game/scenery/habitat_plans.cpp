/*
 * Loads the habitat plans from their asset into a shared slot and checks their contents, so that
 * building an enclosure can look up models, colours and herds by name without testing them again.
 */
#include "game/scenery/habitat_plans.h"

#include <algorithm>

#include "engine/core/slot.h"
#include "engine/geometry/models.h"
#include "engine/io/assets.h"
#include "framework/prelude.h"

namespace Vantoly {
namespace {

struct LoadedPlans {
  HabitatPlans plans = Assets::Load<HabitatPlans>("park/habitats.json");
};

}  // namespace

void HabitatProp::Validate() const {
  RequireField(HasModel(model), "model", "is not a model");
  RequireField(scale > 0, "scale", "must be positive");
}

void HerdMember::Validate() const {
  RequireField(tier >= 0 && tier < kHabitatTierCount, "tier", "is not a tier");
  RequireField(scale > 0, "scale", "must be positive");
}

void HabitatPlan::Validate() const {
  RequireField(HasPaletteColor(ground), "ground", "is not in the palette");
  RequireField(HasPaletteColor(patches), "patches", "is not in the palette");
  RequireField(HasModel(fence), "fence", "is not a model");
  // Scatter is picked at random from this list, so it must not be empty.
  RequireField(!scatter.empty() && std::ranges::all_of(scatter, HasModel), "scatter", "must list models");
}

void HabitatPlans::Validate() const {
  for (const auto& [name, habitat] : habitats) {
    // Checked here because a single habitat cannot see the herds. A habitat called "pond" is
    // reported as "habitats.pond.herd".
    RequireField(herds.contains(habitat.herd), "habitats." + name + ".herd", "is not a herd");
  }
}

const HabitatPlans& HabitatPlans::Instance() { return Slot<LoadedPlans>().plans; }

}  // namespace Vantoly
