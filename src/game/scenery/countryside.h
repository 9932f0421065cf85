#pragma once

#include "engine/world/scenery.h"
#include "game/scenery/park_plan.h"

namespace Vantoly {

/// Adds what surrounds a park: meadow and forest on three sides of its paved areas, and the coast to the south.
void AddCountryside(Scenery& scenery, const ParkPlan& plan, const Rect& park, const Rect& forecourt);

}  // namespace Vantoly
