#pragma once

#include <deque>

#include "presentation/tweens/tarn_tween_sequence.h"
#include "presentation/views/asset_config.h"

namespace Tarnic::UI {

/// The show and hide animations of the view beside it. Entries without a target animate the view's own object.
class ViewAnimationInfo final : public Component {
 public:
  ViewAnimationInfo();

  // Each calls `onEnd`, which may be empty, when that run has finished.
  void PlayShow(Action onEnd) { Play(ShowSequence, _showEnds, std::move(onEnd)); }
  void PlayHide(Action onEnd) { Play(HideSequence, _hideEnds, std::move(onEnd)); }
  /// Without finishing.
  void StopHide();

  Tweening::TarnTweenSequence ShowSequence;
  Tweening::TarnTweenSequence HideSequence;

 private:
  /// One for each run under way. Runs of a sequence are equally long, so they end in the order they began.
  using EndActions = std::deque<Action>;

  void Play(Tweening::TarnTweenSequence& sequence, EndActions& ends, Action onEnd);
  static void EndRun(EndActions& ends);

  EndActions _showEnds;
  EndActions _hideEnds;
};

}  // namespace Tarnic::UI
