#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Vantoly {

enum class SoundType { FX = 0, Music = 1 };

/// Plays one of its clips at a slightly varied pitch, through the sound manager's mixer.
class AudioSourcePlayer final : public Component {
 public:
  using Clip = std::shared_ptr<const AudioClip>;

  /// Takes the packaged sounds of those names, such as "firework_paf_1", as its clips.
  explicit AudioSourcePlayer(const std::vector<std::string>& clipNames = {});

  /// Plays `clip`, or a random one of its own, at `subVolume` or its own volume. Answers the source that plays it, or
  /// null when it has no clip or played less than `minDelay` ago.
  Ref<AudioSource> Play(Clip clip = nullptr, std::optional<float> subVolume = {});
  Ref<AudioSource> Play(Vec3 position, Clip clip = nullptr, std::optional<float> subVolume = {});

  /// 0 without clips.
  [[nodiscard]] float FirstClipSeconds() const;

  SoundType type = SoundType::FX;
  std::vector<Clip> clips;
  float volume = 1;
  /// The pitch varies from this much below 1 to twice as much above.
  float pitchDifference = 0;
  /// Whether a new play overlaps the one before instead of cutting it off.
  bool allowMultipleSources = true;
  /// In game seconds.
  float minDelay = 0;

 private:
  [[nodiscard]] AudioSource& SourceFor(const AudioClip& clip);

  std::optional<double> _lastStartTime;
};

}  // namespace Vantoly
