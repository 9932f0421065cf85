#pragma once

#include <array>

#include "sound_generator/wave.h"

namespace SoundGenerator {

/// The park's theme as a seamless loop: left and right channels.
[[nodiscard]] std::array<Wave, 2> ParkTheme();

}  // namespace SoundGenerator
