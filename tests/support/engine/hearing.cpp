/*
 * Makes WAV tones of a known amplitude and measures how loud such a pitch is in captured sound,
 * with both sides sharing the rate and amplitude constants.
 */
#include "support/engine/hearing.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>

#include "engine/audio/audio.h"

namespace Testing {
namespace {

constexpr uint32_t kRate = Engine::AudioSystem::kCaptureRate;
constexpr double kRadiansPerHertz = 2 * std::numbers::pi / kRate;
constexpr double kToneAmplitude = 0.5;
/// What reaches either speaker of a mono sound in the middle.
constexpr double kMiddleGain = 0.596;

template <class... T>
std::string BytesOf(T... values) {
  // The argument's type sets the width: `BytesOf(16)` gives four bytes, `uint16_t{16}` two. WAV
  // wants them little-endian, as the machine must be.
  return (std::string(reinterpret_cast<const char*>(&values), sizeof values) + ...);
}

}  // namespace

std::string ToneWav(double hertz, double seconds) {
  std::string samples;
  for (int i = 0; i < std::lround(seconds * kRate); ++i) {
    samples += BytesOf(static_cast<int16_t>(kToneAmplitude * INT16_MAX * std::sin(i * hertz * kRadiansPerHertz)));
  }
  const auto size = static_cast<uint32_t>(samples.size());
  const std::string format = BytesOf(uint16_t{1}, uint16_t{1}, kRate, 2 * kRate, uint16_t{2}, uint16_t{16});
  // The RIFF size skips its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
  // data chunk's head make 36.
  return "RIFF" + BytesOf(36 + size) + "WAVEfmt " + BytesOf(16) + format + "data" + BytesOf(size) + samples;
}

double Recording::Level(double hertz, Side side) const {
  std::complex<double> sum;
  double frames = 0;
  for (size_t i = side == Side::Left ? 0 : 1; i < stereoSamples.size(); i += 2) {
    sum += static_cast<double>(stereoSamples[i]) * std::polar(1.0, frames++ * hertz * kRadiansPerHertz);
  }
  // A sine of amplitude A sums to about A * frames / 2 whatever its phase, while other pitches
  // mostly cancel out. An amplitude of 0.298 gives 0.298 / (0.5 * 0.596) = 1. Needs at least one
  // frame.
  return 2 * std::abs(sum) / frames / (kToneAmplitude * kMiddleGain);
}

float Recording::Peak() const {
  float peak = 0;
  for (const float sample : stereoSamples) peak = std::max(peak, std::abs(sample));
  return peak;
}

Recording Listen(TestDevice& device, double seconds) {
  device.RunFrames(2);  // for the latest changes to reach the mix
  (void)Engine::GetAudio().TakeCapture();
  device.RunSeconds(seconds);
  return {Engine::GetAudio().TakeCapture()};
}

}  // namespace Testing
