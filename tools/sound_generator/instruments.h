#pragma once

#include <string_view>

#include "sound_generator/wave.h"

namespace SoundGenerator {

/// The frequency of a note such as "C4", "F#5" or "Ab3". Throws on any other text.
[[nodiscard]] double Hertz(std::string_view note);

/// Plays one note, held for `seconds`. The wave is longer by however long the instrument rings on.
using Instrument = Wave (*)(double hertz, double seconds);

[[nodiscard]] Wave Marimba(double hertz, double seconds);
[[nodiscard]] Wave Bell(double hertz, double seconds);
[[nodiscard]] Wave Ukulele(double hertz, double seconds);
[[nodiscard]] Wave Bass(double hertz, double seconds);
[[nodiscard]] Wave Flute(double hertz, double seconds);
[[nodiscard]] Wave Horn(double hertz, double seconds);
[[nodiscard]] Wave Pad(double hertz, double seconds);
[[nodiscard]] Wave WoodBlock(double hertz, double seconds);

/// A sound that slides from one pitch to another while it swells and dies away.
struct Sweep {
  double fromHertz;
  double toHertz;
  double seconds;
  double attackSeconds = 0.002;
};

/// A pure tone: a bubble when it rises, a drum when it is low and falls.
[[nodiscard]] Wave Tone(const Sweep& sweep);

/// A band of noise around the pitch: a shaker, a rush of air, a bang. The same seed gives the same wave.
[[nodiscard]] Wave Noise(const Sweep& sweep, unsigned seed = 1);

}  // namespace SoundGenerator
