#pragma once

#include <string>
#include <vector>

#include "support/engine/test_device.h"

namespace Testing {

/// The bytes of a mono WAV file that holds a sine of half the full amplitude.
[[nodiscard]] std::string ToneWav(double hertz, double seconds);

/// A stretch of what the game played.
struct Recording {
  enum class Side { Left, Right };

  /// How loud that pitch is: 1 for a `ToneWav` played from the middle at full volume.
  [[nodiscard]] double Level(double hertz, Side side = Side::Left) const;
  [[nodiscard]] float Peak() const;

  std::vector<float> stereoSamples;
};

/// Runs the device for that long and answers what it played. `GetAudio().StartCapture()` must have been called.
[[nodiscard]] Recording Listen(TestDevice& device, double seconds = 0.1);

}  // namespace Testing
