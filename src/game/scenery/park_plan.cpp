/*
 * Loads the park's plan once and holds the rules that its records must meet. The smaller records
 * test their own ranges and look up the models they name, while the check of the whole plan covers
 * what ties records together: list sizes, set names and the cells of the enclosures. Code such as
 * the crowd builder divides by the size of these lists and looks up their names without testing
 * again, so these rules are what it leans on.
 */
#include "game/scenery/park_plan.h"

#include "engine/geometry/models.h"
#include "engine/io/assets.h"
#include "game/park/park_size.h"
#include "game/shops/mini_shop_controller.h"

namespace Vantoly {
namespace {

struct PackagedPlan {
  // Constructing the struct reads the plan, so the load happens when the slot is first filled.
  ParkPlan plan = Assets::Load<ParkPlan>("park/plan.json");
};

void RequireModels(const std::vector<std::string>& models, std::string_view field) {
  RequireField(!models.empty(), field, "must not be empty");
  for (const std::string& model : models) RequireField(HasModel(model), field, "names the unknown model " + model);
}

}  // namespace

const ParkPlan& ParkPlan::Instance() { return Slot<PackagedPlan>().plan; }

void Prop::Validate() const {
  // A single name goes in as a list of one, so the test for an empty list passes and the lookup
  // alone decides.
  RequireModels({model}, "model");
  RequireField(ring >= 1, "ring", "must be at least 1");
}

void Patch::Validate() const {
  // Two corners share the shorter side, so a 4 by 2 patch takes a radius of up to 1. A negative
  // size fails as well, because the radius cannot go below 0.
  RequireField(radius >= 0 && 2 * radius <= std::min(size.x, size.y), "radius", "must fit the size");
}

void ForestPlan::Validate() const {
  RequireField(spacing >= 1, "spacing", "must be at least 1");
  RequireModels(trees, "trees");
  RequireModels(undergrowth, "undergrowth");
  RequireModels(shrubs, "shrubs");
}

void EntrancePlan::Validate() const {
  RequireField(!entries.empty(), "entries", "must not be empty");
  RequireField(!halls.empty(), "halls", "must not be empty");
  RequireField(!mapExits.empty(), "mapExits", "must not be empty");
}

void BusLinePlan::Validate() const {
  RequireField(route.arrivalSeconds >= 1.5f, "route", "must take 1.5 s to arrive, by when the crowd is shown");
  RequireModels(bodies, "bodies");
  RequireModels({superBody}, "superBody");
}

void CrowdPlan::Validate() const {
  RequireField(poolSize >= 1, "poolSize", "must be at least 1");
  RequireModels(bodies, "bodies");
  RequireModels(hairstyles, "hairstyles");
  RequireModels(hats, "hats");
}

void CameraPlan::Validate() const {
  RequireField(0 < minSize && minSize <= size && size <= maxSize, "size", "must lie between minSize and maxSize");
}

void LayoutPlan::Validate() const {
  RequireModels({fence}, "fence");
  // Compared axis by axis; equal bounds are allowed and pin the camera on that axis.
  RequireField(glm::all(glm::lessThanEqual(cameraMin, cameraMax)), "cameraMax", "must not lie below cameraMin");
}

void ParkPlan::Validate() const {
  // The sizes come first, because the loop below indexes both layouts and enclosures.
  RequireField(std::ssize(layouts) == kAscendCount, "layouts", "must hold one for each ascend level");
  RequireField(std::ssize(enclosures) == kMaxEnclosCount, "enclosures", "must hold those of the last park");
  RequireField(std::ssize(shops) >= MiniShopController::GetNbShopPerAscend(kLastAscend), "shops",
               "must hold those of the last park");

  const auto requireSet = [this](const std::string& set) {
    RequireField(sets.contains(set), "layouts", "names the unknown set " + set);
  };
  for (int ascend = 0; ascend < kAscendCount; ++ascend) {
    const LayoutPlan& layout = layouts[ascend];
    requireSet(layout.plotSet);
    std::ranges::for_each(layout.sets, requireSet);
    std::ranges::for_each(layout.gardens, requireSet, &GardenPlan::set);
    // The count includes the enclosures of earlier parks, so a cell is tested against the park
    // that adds it and against each later one. A later layout may therefore not leave out a cell
    // that an earlier one holds.
    for (int i = 0; i < EnclosCountAt(ascend); ++i) {
      RequireField(layout.Contains(enclosures[i]), "enclosures", "must lie within the parks that hold them");
    }
  }
}

}  // namespace Vantoly
