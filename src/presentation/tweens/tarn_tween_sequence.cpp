#include "presentation/tweens/tarn_tween_sequence.h"

#include <algorithm>
#include <utility>

namespace Tarnic::Tweening {

void TarnTweenSequence::Play() {
  std::erase_if(_started, std::not_fn(&Tween::IsPlaying));  // a button plays for ever and never stops

  std::vector<Tween> entries;
  float longestSeconds = 0;
  for (const TarnTweenData& data : tweenDatas) {
    TarnTweenRunner runner;
    runner.Play(data);
    entries.push_back(runner.GetTween());
    longestSeconds = std::max(longestSeconds, data.Delay + data.Duration);
  }

  // Made after the entries, so that they have taken their step of the frame in which it finishes.
  TweenSequence whole(this);
  if (method == SequenceMethod::Parallel) {
    whole.AppendInterval(longestSeconds);
    _started.insert(_started.end(), entries.begin(), entries.end());
  } else {
    for (const Tween& entry : entries) whole.Append(entry);
  }
  whole.AppendCallback([this] { OnFinishedCallback.Raise(); }).UseRealTime();
  _started.push_back(whole);
}

void TarnTweenSequence::Stop() {
  for (const Tween& tween : std::exchange(_started, {})) tween.Kill();
}

void TarnTweenSequence::SetDefaultTarget(SceneObject& target) {
  for (TarnTweenData& data : tweenDatas) {
    if (!data.Target) data.Target = target;
  }
}

}  // namespace Tarnic::Tweening
