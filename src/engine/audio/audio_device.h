#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace Engine {

/// Where sound goes: the speakers, or memory. It mixes a bounded number of voices and keeps the sum from clipping.
class AudioDevice {
 public:
  using VoiceId = unsigned;

  struct VoiceSettings {
    float gain;
    float pitch;
    bool loop;
    /// From the listener, in its own axes.
    Vec3 offset;
  };

  /// Null when there is no sound device.
  [[nodiscard]] static std::unique_ptr<AudioDevice> OpenSpeakers();
  /// Mixes stereo only when `Render` asks. Throws when it cannot be opened.
  [[nodiscard]] static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate);
  ~AudioDevice();

  /// Nothing when every voice is busy.
  [[nodiscard]] std::optional<VoiceId> Start(const AudioClipPtr& clip, double seconds, const VoiceSettings& settings);
  void Update(VoiceId voice, const VoiceSettings& settings);
  void Stop(VoiceId voice);
  /// Gives the voice up, but lets it reach the end of its clip: the speakers run a little behind the game.
  void LetRingOut(VoiceId voice);
  /// Frees the voices that have rung out and the clips that nobody holds.
  void Tidy();

  void SetPaused(bool isPaused);
  void Render(std::span<float> stereoSamples);

 private:
  struct State;

  explicit AudioDevice(std::unique_ptr<State> state);

  std::unique_ptr<State> _state;
};

}  // namespace Engine
