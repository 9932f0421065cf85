#pragma once

#include <string>
#include <vector>

#include "sound_generator/wave.h"

namespace SoundGenerator {

/// A short mono sound and the name of its file.
struct Effect {
  std::string name;
  Wave wave;
};

/// Every sound effect of the game. The pitched ones are in the key of the park's theme.
[[nodiscard]] std::vector<Effect> Effects();

}  // namespace SoundGenerator
