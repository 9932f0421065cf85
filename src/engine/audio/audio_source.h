#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays one clip at a time, in real time whatever the time scale, and the same with or without a sound device.
/// It never starts by itself, stops when disabled and pauses in the background. Changes are heard at the frame's end.
class AudioSource final : public Component {
 public:
  [[nodiscard]] const AudioClipPtr& Clip() const { return _clip; }
  /// Stops what was playing.
  void SetClip(AudioClipPtr clip);

  /// From the start, or from where `SetTime` put it while stopped. Does nothing without a clip or while disabled.
  void Play();
  void Stop();
  [[nodiscard]] bool IsPlaying() const { return _isPlaying; }

  /// Seconds into the clip.
  [[nodiscard]] float GetTime() const { return static_cast<float>(_time); }
  void SetTime(float seconds);

  float volume = 1;
  float pitch = 1;
  bool loop = false;
  /// At 0 it is heard alike from anywhere; at 1 a mono clip is panned and softened by where the listener is.
  float spatialBlend = 0;
  /// Without one it goes straight to the listener.
  std::optional<MixerGroup> output;

 private:
  friend class AudioSystem;

  void OnDisable() override { Stop(); }

  void Advance(double seconds);
  void Silence();

  AudioClipPtr _clip;
  double _time = 0;
  bool _isPlaying = false;
  /// Set by a start or a seek, until the end of that frame.
  bool _isCued = false;
  std::optional<unsigned> _voice;
};

}  // namespace Engine
