#pragma once

#include <vector>

#include "presentation/tweens/tarn_tween_runner.h"

namespace Tarnic::Tweening {

enum class SequenceMethod {
  Sequence,  ///< one after the other
  Parallel,  ///< all at once
};

/// Tween descriptions that play together and finish with one event.
class TarnTweenSequence final : public Owner {
 public:
  /// A play that is still under way goes on beside the new one.
  void Play();
  /// Kills all that it has started, without finishing.
  void Stop();

  /// Gives every entry without a target this one.
  void SetDefaultTarget(SceneObject& target);

  SequenceMethod method = SequenceMethod::Sequence;
  std::vector<TarnTweenData> tweenDatas;
  /// Raised at the end of each play, never from `Play` itself. In parallel, loops do not hold it up.
  Signal<> OnFinishedCallback;

 private:
  std::vector<Tween> _started;
};

}  // namespace Tarnic::Tweening
