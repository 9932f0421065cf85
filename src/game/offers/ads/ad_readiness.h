#pragma once

#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Engine {
class UiImage;
}

namespace Vantoly {

/// Tells a button whether a rewarded ad is loaded: when it appears, and at every change.
class RewardedButtonStateManager final : public Component {
 public:
  using OnRewardedStateChangeEvent = Signal<bool>;

  /// `loading`, if any, shows while no ad is ready.
  explicit RewardedButtonStateManager(Ref<SceneObject> loading = {}) : _loading(std::move(loading)) {}

  OnRewardedStateChangeEvent onRewardedStateChangeEvent;

 private:
  void OnEnable() override;
  void Update() override;

  void Announce(bool isReady);

  Ref<SceneObject> _loading;
  bool _isReady = false;
};

/// A debug overlay of two lamps, each green while an ad of its format is loaded and red otherwise.
class AdsTestBehaviour final : public Component {
 public:
  /// For an overlay's buttons to call; they show nothing.
  void DisplayInter() {}
  void DisplayRewarded() {}

  Ref<UiImage> InterstitialReady;
  Ref<UiImage> RewardedReady;

 private:
  void OnStart() override;

  Routine ShowReadiness();
};

}  // namespace Vantoly
