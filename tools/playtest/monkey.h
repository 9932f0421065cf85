#pragma once

#include "playtest/player.h"

namespace Playtest {

/// Taps, drags, pinches and leaves at random for that many seconds of play, the same way for the same seed.
void PlayAtRandom(Player& player, double seconds);

}  // namespace Playtest
