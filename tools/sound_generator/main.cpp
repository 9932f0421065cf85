#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

#include "sound_generator/effects.h"
#include "sound_generator/music.h"

/// Synthesises the game's music and sound effects into the given folder. The build runs it.
int main(int argc, char** argv) {
  using namespace SoundGenerator;
  if (argc != 2) {
    std::cerr << "usage: sound_generator FOLDER\n";
    return EXIT_FAILURE;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const Effect& effect : Effects()) WriteWav(folder / (effect.name + ".wav"), {&effect.wave, 1});
    WriteWav(folder / "park_theme.wav", ParkTheme());
  } catch (const std::exception& error) {
    std::cerr << "sound_generator: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
