/*
 * Plays a view's show and hide sequences and hands each finished run to the end action that was
 * queued for it, oldest first.
 */
#include "presentation/views/view_animation_info.h"

#include <utility>

namespace Tarnic::UI {

ViewAnimationInfo::ViewAnimationInfo() {
  ShowSequence.OnFinishedCallback.Add(this, [this] { EndRun(_showEnds); });
  HideSequence.OnFinishedCallback.Add(this, [this] { EndRun(_hideEnds); });
}

void ViewAnimationInfo::StopHide() {
  HideSequence.Stop();
  _hideEnds.clear();
}

void ViewAnimationInfo::Play(Tweening::TarnTweenSequence& sequence, EndActions& ends, Action onEnd) {
  sequence.SetDefaultTarget(Object());
  ends.push_back(std::move(onEnd));
  sequence.Play();
}

void ViewAnimationInfo::EndRun(EndActions& ends) {
  if (ends.empty()) return;
  // Taken off the queue before the call, so an action that starts another run finds the queue
  // already settled.
  const Action onEnd = std::move(ends.front());
  ends.pop_front();
  if (onEnd) onEnd();
}

}  // namespace Tarnic::UI
