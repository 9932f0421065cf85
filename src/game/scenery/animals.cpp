/*
 * Keeps the list of animals, loaded from its asset, in a slot that all callers share, and checks
 * that each entry names a known model and habitat.
 */
#include "game/scenery/animals.h"

#include "engine/core/slot.h"
#include "engine/geometry/models.h"
#include "engine/io/assets.h"
#include "framework/prelude.h"
#include "game/scenery/habitat_plans.h"

namespace Vantoly {
namespace {

struct AnimalList {
  std::vector<Animal> animals = Assets::Load<std::vector<Animal>>("park/animals.json");
};

}  // namespace

void Animal::Validate() const {
  RequireField(!name.empty(), "name", "must not be empty");
  RequireField(HasModel(model), "model", "is not a model");
  // This check reads the habitat plans, so they must load first.
  RequireField(HabitatPlans::Instance().habitats.contains(habitat), "habitat", "is not a habitat");
}

const std::vector<Animal>& Animals() { return Slot<AnimalList>().animals; }

}  // namespace Vantoly
