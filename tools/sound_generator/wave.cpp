/*
 * Holds the sample arithmetic for mixing, fading, looping and reverberation, and writes the result
 * as WAV. Reverberation sums six echo lines from AddEchoes, passes the sum through Diffuse three
 * times and fades the tail. Both helpers use a ring buffer as their delay, which must be at least
 * one sample long.
 */
#include "sound_generator/wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace SoundGenerator {
namespace {

/// Adds an echo that repeats every `delaySeconds`, a little duller each time.
void AddEchoes(Wave& wet, const Wave& dry, double delaySeconds, double decaySeconds) {
  constexpr float kBrightness = 0.6f;
  // Chosen so that the echoes drop to a thousandth (-60 dB) after decaySeconds: a delay of 0.0253
  // s and a decay of 1.3 s give 0.87 per pass.
  const auto feedback = static_cast<float>(std::pow(0.001, delaySeconds / decaySeconds));
  Wave line(SampleCount(delaySeconds));
  float dulled = 0;
  size_t slot = 0;
  for (size_t i = 0; i < wet.size(); ++i) {
    // The slot is read before it is refilled, so it yields the sound from one delay ago. The dry
    // sound itself does not enter `wet`.
    wet[i] += line[slot];
    dulled += kBrightness * (line[slot] - dulled);
    line[slot] = (i < dry.size() ? dry[i] : 0) + feedback * dulled;
    if (++slot == line.size()) slot = 0;
  }
}

/// Smears single echoes into a wash without changing the tone (an all-pass filter).
void Diffuse(Wave& wave, double delaySeconds) {
  constexpr float kFeedback = 0.5f;
  Wave line(SampleCount(delaySeconds));
  size_t slot = 0;
  for (float& sample : wave) {
    const float delayed = line[slot];
    // This must come before `sample` is overwritten. A single 1 comes out as -0.5, then 0.75,
    // 0.375 and so on, whose squares sum to 1.
    line[slot] = sample + kFeedback * delayed;
    sample = delayed - kFeedback * line[slot];
    if (++slot == line.size()) slot = 0;
  }
}

void AppendLittleEndian(std::string& bytes, size_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

// Rounds to the nearest sample: 0.0253 s is 1115.73 samples and gives 1116. Seconds must not be
// negative, as the result is unsigned.
size_t SampleCount(double seconds) { return static_cast<size_t>(std::llround(seconds * kSampleRate)); }

void Add(Wave& mix, const Wave& sound, double startSeconds, float gain) {
  const size_t start = SampleCount(startSeconds);
  mix.resize(std::max(mix.size(), start + sound.size()));
  for (size_t i = 0; i < sound.size(); ++i) mix[start + i] += gain * sound[i];
}

void FadeEnds(Wave& wave, double inSeconds, double outSeconds) {
  const auto ramp = [&wave](auto sample, double seconds) {
    // A ramp of zero length skips the loop, and with it the division by `length`.
    const size_t length = std::min(SampleCount(seconds), wave.size());
    for (size_t i = 0; i < length; ++i, ++sample) {
      const float t = static_cast<float>(i) / static_cast<float>(length);
      *sample *= t * t * (3 - 2 * t);
    }
  };
  ramp(wave.begin(), inSeconds);
  ramp(wave.rbegin(), outSeconds);
}

void FoldIntoLoop(Wave& wave, size_t loopSamples) {
  // The remainder also handles a tail longer than the loop: with a loop of 4, sample 9 lands on 1.
  // The loop must not be empty.
  for (size_t i = loopSamples; i < wave.size(); ++i) wave[i % loopSamples] += wave[i];
  wave.resize(loopSamples);
}

void Normalise(std::span<Wave> channels, float peak) {
  float loudest = 0;
  for (const Wave& channel : channels) {
    for (const float sample : channel) loudest = std::max(loudest, std::abs(sample));
  }
  // Silence has no peak to scale and would divide by zero.
  if (loudest == 0) return;
  for (Wave& channel : channels) {
    for (float& sample : channel) sample *= peak / loudest;
  }
}

Wave Reverberation(const Wave& dry, double decaySeconds, double size) {
  Wave wet(dry.size() + SampleCount(decaySeconds));
  for (const double delay : {0.0253, 0.0297, 0.0331, 0.0371, 0.0411, 0.0437}) {
    AddEchoes(wet, dry, delay * size, decaySeconds);
  }
  for (const double delay : {0.0113, 0.0051, 0.0017}) Diffuse(wet, delay * size);
  for (float& sample : wet) sample *= 0.2f;
  // The wave stops at decaySeconds past the dry sound, so the fade keeps the cut from clicking.
  FadeEnds(wet, 0, decaySeconds / 2);
  return wet;
}

void WriteWav(const std::filesystem::path& file, std::span<const Wave> channels) {
  // Counts "WAVE" (4), the format chunk with its header (24) and the data chunk's header (8).
  constexpr size_t kHeaderAfterSize = 36;
  const size_t frameBytes = 2 * channels.size();
  const size_t dataBytes = frameBytes * channels.front().size();

  std::string bytes = "RIFF";
  AppendLittleEndian(bytes, kHeaderAfterSize + dataBytes, 4);
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, 16, 4);  // size of the format chunk
  AppendLittleEndian(bytes, 1, 2);   // integer samples
  AppendLittleEndian(bytes, channels.size(), 2);
  AppendLittleEndian(bytes, kSampleRate, 4);
  AppendLittleEndian(bytes, kSampleRate * frameBytes, 4);
  AppendLittleEndian(bytes, frameBytes, 2);
  AppendLittleEndian(bytes, 16, 2);  // bits per sample
  bytes += "data";
  AppendLittleEndian(bytes, dataBytes, 4);
  for (size_t i = 0; i < channels.front().size(); ++i) {
    for (const Wave& channel : channels) {
      // Samples of the channels alternate. Nothing is clipped here, so they must lie within -1 to
      // 1; -0.5 becomes -16384, stored as 0xC000.
      AppendLittleEndian(bytes, static_cast<uint16_t>(std::lround(channel[i] * INT16_MAX)), 2);
    }
  }

  std::ofstream out(file, std::ios::binary);
  // Flushing before the test also catches errors that buffering would delay.
  if (!(out << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace SoundGenerator
