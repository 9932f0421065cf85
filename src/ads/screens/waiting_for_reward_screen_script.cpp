/*
 * Hides the reward button until its delay has passed and reports each step to analytics. Init
 * supplies the analytics and the funnel and starts the countdown; a click is reported first and
 * then raised for whoever listens.
 */
#include "ads/screens/waiting_for_reward_screen_script.h"

#include "framework/tasks/sequence.h"

namespace Tarnic::Ads {

void WaitingForRewardScreenScript::OnCreate() {
  LoadingScreenScript::OnCreate();
  _getRewardButton->SetActive(_timeBeforeGetRewardDisplay <= 0);
}

void WaitingForRewardScreenScript::Init(Ref<AdsAnalyticsController> analytics, AdFunnel funnel) {
  _adsAnalytics = std::move(analytics);
  _funnel = std::move(funnel);
  Report(&AdsAnalyticsController::DisplayWaitingForRewardPopup);
  if (_timeBeforeGetRewardDisplay <= 0) Report(&AdsAnalyticsController::DisplayClaimRewardButton);

  Utils::Sequence::Create(this)
      .AddRealTimeDelay(_timeBeforeGetRewardDisplay)
      .AddAction([this] { OfferReward(); })
      .Run();
}

void WaitingForRewardScreenScript::OfferReward() {
  // The button may have been destroyed during the delay.
  if (!_getRewardButton) return;
  Report(&AdsAnalyticsController::DisplayClaimRewardButton);
  _getRewardButton->SetActive(true);
}

void WaitingForRewardScreenScript::OnGetRewardClick() {
  Report(&AdsAnalyticsController::GetRewardButtonClick);
  OnGetRewardClicked.Raise();
}

void WaitingForRewardScreenScript::Report(void (AdsAnalyticsController::*event)(const AdFunnel&)) const {
  // Until Init has run there is no controller, so closing the screen before that reports nothing.
  if (_adsAnalytics) (*_adsAnalytics.*event)(_funnel);
}

}  // namespace Tarnic::Ads
