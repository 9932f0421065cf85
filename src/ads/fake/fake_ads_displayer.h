#pragma once

#include "ads/ad_types.h"
#include "engine/core/routine.h"
#include "engine/ui/visuals/label.h"
#include "engine/ui/widgets/toggle.h"
#include "framework/prelude.h"

namespace Tarnic::Ads {

/// Runs a fake ad's view: counts its display time down, and tells the fake provider how it was closed.
class FakeAdsDisplayer final : public Component {
 public:
  /// Each may be missing.
  struct Parts {
    Ref<SceneObject> closeButton;
    /// Ends in the article "a", which the format's name follows.
    Ref<Label> displayText;
    Ref<Label> counter;
    /// What surrounds the counter, and what takes its place once the reward is earned. For a rewarded ad only.
    Ref<SceneObject> counterFrame;
    Ref<SceneObject> earnedNote;
    Ref<Toggle> successToggle;
  };

  explicit FakeAdsDisplayer(Parts parts) : _parts(std::move(parts)) {}

  void Init(AD_TYPE adType);
  void CloseAd();
  [[nodiscard]] bool IsCountingDown() const { return _timeLeft > 0; }

 private:
  Routine PrintFullScreen();
  /// One step of the countdown. Answers whether it has ended.
  bool CountdownCloseHandler();

  Parts _parts;
  AD_TYPE _adType{};
  /// In seconds of play.
  float _startTime = 0;
  int _timeLeft = 0;
};

/// Puts its rect, whose parent is the safe area, where the real banner would be.
class FakeBannerAutoPosition final : public UiComponent {
 public:
  void SetBannerPositionToTop();
  void SetBannerPositionToBottom();

 private:
  void OnEnable() override;
};

}  // namespace Tarnic::Ads
