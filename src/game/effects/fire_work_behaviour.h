#pragma once

#include "engine/core/routine.h"
#include "game/sound/audio_source_player.h"

namespace Vantoly {

/// The sound of fireworks, for as long as its object is active: chains of rockets, bangs and crackles.
class FireWorkBehaviour final : public Component {
 public:
  int nbInstances = 3;
  int minExplosionsPerThrow = 3;
  int maxExplosionsPerThrow = 5;
  /// In seconds.
  float minExplosionDelay = 0;
  float maxExplosionDelay = 0;
  Ref<AudioSourcePlayer> woosh;
  Ref<AudioSourcePlayer> paf;
  Ref<AudioSourcePlayer> sparkles;

 private:
  void OnEnable() override;

  Routine PlayChain();
  /// These answer how long their first sound lasts.
  float Throw();
  float Sparkle();
  [[nodiscard]] float RandomDelay() const;
};

}  // namespace Vantoly
