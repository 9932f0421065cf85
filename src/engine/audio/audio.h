#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/owner.h"
#include "engine/core/ref.h"
#include "engine/scene/live_list.h"

namespace Engine {

class AudioDevice;
class AudioSource;
class SceneObject;

/// The listener, and the link between the sources and the sound device. On a simulated device, or one without sound,
/// nothing is heard and playback advances all the same.
class AudioSystem final : public Owner {
 public:
  static constexpr int kCaptureRate = 44100;

  AudioSystem();
  ~AudioSystem() override;

  /// Mixes into memory from now on, in step with the device's clock, so that a test can hear the game.
  void StartCapture();
  /// What was mixed since the last call: left and right samples in turn.
  [[nodiscard]] std::vector<float> TakeCapture();

  /// A factor on everything that is heard.
  float listenerVolume = 1;
  /// Where positional sounds are heard from. Without one they are all heard as from nearby.
  Ref<SceneObject> listener;

 private:
  friend class AudioSource;

  void Step();
  void Capture(double seconds);
  void Voice(AudioSource& source);
  void OnPauseChanged(bool isPaused);

  std::unique_ptr<AudioDevice> _device;
  LiveList<AudioSource> _playing;
  double _steppedAt;
  std::optional<std::vector<float>> _capture;
  /// The fraction of a sample that the last frame was longer than what it captured.
  double _uncapturedFrames = 0;
};

[[nodiscard]] AudioSystem& GetAudio();

}  // namespace Engine
