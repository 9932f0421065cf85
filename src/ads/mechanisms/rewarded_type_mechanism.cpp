/*
 * Shows a rewarded ad while a waiting screen offers another way to the reward.
 * DisplayAdFromProvider starts both, and DisplayUnlessForced takes whichever comes first: the
 * provider's answer or the click on that screen. The click completes a task source that the
 * displays in progress share. The screen is built and removed in the background, and the count of
 * displays decides whether it may go.
 */
#include "ads/mechanisms/rewarded_type_mechanism.h"

#include "ads/screens/waiting_for_reward_screen_script.h"
#include "engine/core/task_combinators.h"
#include "framework/tasks/tasks_extensions.h"

namespace Tarnic::Ads {
namespace {

constexpr Wait kBeforeWaitingScreen = RealSeconds(2);

}  // namespace

Task<AdResponse> RewardedTypeMechanism::SafelyDisplayAd(AdRequest request, std::function<void()> rewardedCallBack) {
  const AdResponse response = co_await AdTypeMechanism::SafelyDisplayAd(std::move(request));
  // Plain SUCCESS means a display without a reward, so it does not run the callback.
  if (response.status == AD_STATUS::SUCCESS_REWARD && rewardedCallBack) {
    _mainThreadExecutor->ExecuteInUpdate(std::move(rewardedCallBack));
  }
  co_return response;
}

Task<AdResponse> RewardedTypeMechanism::LoadFromProvider() {
  const AdResponse response = co_await _providerInstance->LoadRewarded();
  AdsService::TriggerOnRewardedLoaded(response);
  co_return response;
}

Task<AdResponse> RewardedTypeMechanism::DisplayAdFromProvider(AdFunnel funnel) {
  const Task<> creation = ShowWaitingScreen(funnel);
  AdsService::TriggerOnRewardedStarted(funnel.location);

  // DisplayUnlessForced turns exceptions into responses, so the count goes down again after a
  // failure too.
  ++_displaysInProgress;
  const AdResponse response = co_await DisplayUnlessForced(funnel);
  --_displaysInProgress;

  AdsService::TriggerOnRewardedClosed(funnel.location, response);
  TasksExtensions::HandleBackgroundException(RemoveWaitingScreen(creation));
  co_return response;
}

Task<AdResponse> RewardedTypeMechanism::DisplayUnlessForced(AdFunnel funnel) {
  try {
    // Taken before the display starts, because a click replaces the source: a task fetched later
    // could belong to the next one and miss that click.
    const Task<AdResponse> forced = _waitForRewardForceRewardTcs.GetTask();
    const Task<AdResponse> display = _providerInstance->DisplayRewarded();
    if (co_await WhenAny(display, forced) == 0) co_return display.Result();

    _analytics->ForcedRewardForDisplayAd(funnel);
    co_return forced.Result();
  } catch (...) {
    AdResponse failure = Failed(std::current_exception());
    failure.errorCodeName = "INTERNAL ERROR";
    co_return failure;
  }
}

Task<> RewardedTypeMechanism::ShowWaitingScreen(AdFunnel funnel) {
  co_await kBeforeWaitingScreen;
  co_await NextUpdate();
  // If no screen could be shown, there is no button to connect and the display depends on the
  // provider alone.
  if (!_rewardWaitingScreenInstance.Show(Config().RewardWaitingScreenTemplate(), "AdWaitingScreen")) co_return;

  const auto screen = _rewardWaitingScreenInstance.Find<WaitingForRewardScreenScript>();
  screen->OnGetRewardClicked.Add(this, &RewardedTypeMechanism::OnLoadingScreenGetReward);
  screen->Init(_analytics, funnel);
}

Task<> RewardedTypeMechanism::RemoveWaitingScreen(Task<> creation) {
  // A display that ends within the two seconds before the screen appears must still wait for it,
  // or the screen would come up after its removal.
  co_await WhenAny(creation);  // also one that failed half way
  co_await NextUpdate();
  if (_displaysInProgress == 0) _rewardWaitingScreenInstance.Remove();  // else it is another display's way out
}

void RewardedTypeMechanism::OnLoadingScreenGetReward() {
  // The fresh source is in place before the old one completes, since completing it can resume code
  // that starts another display. That display needs a source which is still open.
  std::exchange(_waitForRewardForceRewardTcs, {})
      .SetResult({.status = AD_STATUS::SUCCESS_REWARD, .placement = "force_get_reward_loading"});
}

}  // namespace Tarnic::Ads
