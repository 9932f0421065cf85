/*
 * Drives the views of the fake ads. Init starts a routine for the full-screen formats that repeats
 * the countdown step until no time is left, and CloseAd reports the outcome to the fake provider,
 * using the time left by the latest step. The banner's view only places itself, by a share of the
 * safe area's height.
 */
#include "ads/fake/fake_ads_displayer.h"

#include <cmath>

#include "ads/fake/fake_ads_provider.h"
#include "ads/screens/banner_safe_area_container.h"
#include "clocks/game_timer_service.h"
#include "engine/platform/platform.h"
#include "framework/services/services_manager.h"

namespace Tarnic::Ads {
namespace {

float PlayTime() { return GetService<GameTimer::GameTimerService>()->GetPlaytimeSinceStartup(); }

bool HasText(const Ref<Label>& label) { return label && !label->Text().empty(); }

float BannerShareOfSafeArea() {
  if (BannerSafeAreaContainer::BannerHeight() == 0) BannerSafeAreaContainer::MeasureBannerHeight();
  const Rect area = GetPlatform().Screen().safeArea;
  // A banner of 150 in a safe area 1500 high gives 0.1. The lower bound of 1 avoids a division by
  // zero when the area is empty.
  return static_cast<float>(BannerSafeAreaContainer::BannerHeight()) / std::max(area.max.y - area.min.y, 1.0f);
}

}  // namespace

void FakeAdsDisplayer::Init(AD_TYPE adType) {
  _adType = adType;
  if (adType == AD_TYPE::REWARDED || adType == AD_TYPE::INTERSTITIAL) {
    PrintFullScreen();
  } else if (adType != AD_TYPE::BANNER) {
    Object().Destroy();
  }
}

Routine FakeAdsDisplayer::PrintFullScreen() {
  const bool isRewarded = _adType == AD_TYPE::REWARDED;
  _startTime = PlayTime();
  if (HasText(_parts.displayText)) {
    _parts.displayText->SetText(_parts.displayText->Text() + (isRewarded ? " Rewarded" : "n Interstitial"));
  }
  if (_parts.counterFrame) _parts.counterFrame->SetActive(isRewarded);

  while (!CountdownCloseHandler()) co_await RealSeconds(0.05);
  if (!isRewarded || !_parts.earnedNote) co_return;

  _parts.earnedNote->SetActive(true);
  if (_parts.counterFrame) _parts.counterFrame->SetActive(false);
}

bool FakeAdsDisplayer::CountdownCloseHandler() {
  const float displayTime = GetService<FakeAdsProvider>()->DurationBeforeDisplayingAdCloseButton();
  // With a display time of 5 and 3.2 seconds played, the remaining 1.8 counts as 2.
  _timeLeft = SaturatingCast<int>(std::ceil(displayTime - (PlayTime() - _startTime)));  // a begun second is still left

  if (_adType == AD_TYPE::INTERSTITIAL) {
    // An interstitial can't be closed before its time is up. A rewarded ad's button is left as it
    // is, and closing early costs the reward.
    if (_parts.closeButton) _parts.closeButton->SetActive(_timeLeft <= 0);
  } else if (HasText(_parts.counter)) {
    _parts.counter->SetText(std::to_string(std::max(_timeLeft, 0)));
  }
  return _timeLeft <= 0;
}

void FakeAdsDisplayer::CloseAd() {
  // Without a switch the ad counts as a success.
  const bool succeed = !_parts.successToggle || _parts.successToggle->IsOn();
  GetService<FakeAdsProvider>()->CloseFakeAd(succeed, _adType == AD_TYPE::REWARDED && _timeLeft <= 0);
}

void FakeBannerAutoPosition::OnEnable() {
  if (GetService<AdsService>()->Config().BannerPosition() == BannerPosition::TOP) {
    SetBannerPositionToTop();
  } else {
    SetBannerPositionToBottom();
  }
  Object().SetLocalScale({0.95f, 1, 1});
}

void FakeBannerAutoPosition::SetBannerPositionToTop() {
  // A share of 0.1 spans the heights from 0.9 to 1.
  GetRect().SetAnchors({0, 1 - BannerShareOfSafeArea()}, {1, 1});
}

void FakeBannerAutoPosition::SetBannerPositionToBottom() { GetRect().SetAnchors({0, 0}, {1, BannerShareOfSafeArea()}); }

}  // namespace Tarnic::Ads
