#pragma once

#include <utility>

#include "presentation/tweens/tarn_tween_runner.h"

namespace Tarnic::Tweening {

/// Plays one tween, by default whenever it is enabled, and stops it when it is disabled.
class TarnTweenerComponent final : public Component {
 public:
  explicit TarnTweenerComponent(TarnTweenData data, bool showOnEnable = true)
      : _data(std::move(data)), _showOnEnable(showOnEnable) {}

  void Play() { _runner.Play(_data); }
  void Stop() { _runner.Stop(); }

 private:
  void OnEnable() override {
    if (_showOnEnable) Play();
  }
  void OnDisable() override { Stop(); }

  TarnTweenData _data;
  bool _showOnEnable;
  TarnTweenRunner _runner;
};

}  // namespace Tarnic::Tweening
