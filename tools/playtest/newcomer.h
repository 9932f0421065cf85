#pragma once

#include "playtest/player.h"

namespace Playtest {

/// The park is running, with no tutorial, panel or popup in the way.
[[nodiscard]] bool IsInFreePark();

/// Deals, by taps, with whatever stands between the player and the free park: the consent form, the tutorial, a panel,
/// a popup, an ad. It takes what is free and turns down what is not. Throws a `Failure` when it is stuck.
void ReachFreePark(Player& player);

}  // namespace Playtest
