#pragma once

#include "engine/data/json.h"

namespace Playtest {

/// What the running game is doing: its scene, its services and, in the park, the player's progress.
[[nodiscard]] Engine::Json GameState();

}  // namespace Playtest
