#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <vector>

namespace SoundGenerator {

inline constexpr int kSampleRate = 44100;

/// One channel of sound, nominally within -1 to 1.
using Wave = std::vector<float>;

[[nodiscard]] size_t SampleCount(double seconds);

/// Adds `sound` to `mix` from `startSeconds` on, lengthening the mix as needed.
void Add(Wave& mix, const Wave& sound, double startSeconds = 0, float gain = 1);

/// Ramps both ends to silence, so that the sound starts and stops without a click.
void FadeEnds(Wave& wave, double inSeconds, double outSeconds);

/// Cuts a wave to the length of a loop and lays what rang on past the end over the beginning.
void FoldIntoLoop(Wave& wave, size_t loopSamples);

/// Scales all channels alike so that the loudest sample is `peak`.
void Normalise(std::span<Wave> channels, float peak);

/// The tail that a small, soft room adds to `dry`. Rooms of slightly different `size` make a stereo pair.
[[nodiscard]] Wave Reverberation(const Wave& dry, double decaySeconds, double size = 1);

/// Writes channels of equal length as a 16-bit WAV file. Throws when the file cannot be written.
void WriteWav(const std::filesystem::path& file, std::span<const Wave> channels);

}  // namespace SoundGenerator
