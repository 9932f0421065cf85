#pragma once

#include "engine/animation/tween.h"
#include "presentation/tweens/tarn_tween_data.h"

namespace Tarnic::Tweening {

/// Plays one `TarnTweenData` at a time. It does so in real time, so that views animate while the game is frozen.
class TarnTweenRunner {
 public:
  /// Replaces what it was playing. Without a target it logs an error and finishes at once.
  void Play(const TarnTweenData& data);
  /// Stops without finishing.
  void Stop();

  /// The tween of the current play, start jump included; empty when there is none.
  [[nodiscard]] const Tween& GetTween() const { return _tween; }

 private:
  Tween _tween;
};

}  // namespace Tarnic::Tweening
