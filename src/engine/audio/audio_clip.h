#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

/// A sound in memory: 16-bit samples of one channel, or of two interleaved.
class AudioClip {
 public:
  AudioClip(std::vector<int16_t> samples, int channels, int sampleRate)
      : _samples(std::move(samples)), _channels(channels), _sampleRate(sampleRate) {}

  /// A packaged WAV file ("sounds/click.wav"), read once for as long as anyone holds it.
  /// Throws, naming the file, when it is missing or malformed.
  [[nodiscard]] static std::shared_ptr<const AudioClip> Load(std::string_view asset);

  /// In seconds, at pitch 1.
  [[nodiscard]] float Length() const;
  [[nodiscard]] std::span<const int16_t> Samples() const { return _samples; }
  [[nodiscard]] int Channels() const { return _channels; }
  [[nodiscard]] int SampleRate() const { return _sampleRate; }

 private:
  std::vector<int16_t> _samples;
  int _channels;
  int _sampleRate;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Engine
