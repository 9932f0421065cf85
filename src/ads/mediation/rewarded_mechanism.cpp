/*
 * Decides whether a closed ad has earned its reward. `DisplayFromSdk` opens `_rewardWait`,
 * `OnRewardedEvent` fills it, and `OnDismissed` passes the result to `EndDisplay`, which completes
 * the display and clears both fields.
 */
#include "ads/mediation/rewarded_mechanism.h"

#include "engine/core/task_combinators.h"
#include "engine/core/time.h"
#include "framework/tasks/tasks_extensions.h"

namespace Tarnic::ApplovinMax {
namespace {

/// Whoever sat through this much has earned the reward, whatever the network says.
constexpr float kSecondsThatEarnTheReward = 25;

}  // namespace

void RewardedMechanism::DisplayFromSdk() {
  // Opened ahead of the SDK call, so that a reward reported during it finds the wait in place.
  _rewardWait.emplace();
  AdMechanism::DisplayFromSdk();
  _startedAt = Time::Real();
}

void RewardedMechanism::OnRewardedEvent(const Sdk::AdInfo& ad) {
  const AdResponse response = ResponseOf(ad, AD_STATUS::SUCCESS_REWARD);
  if (_rewardWait) _rewardWait->SetResult(response);
  _sdkAnalytics->OnDisplayRewardedEvent(_adType, response.ToDictionary(true));
}

void RewardedMechanism::OnDismissed(AdResponse& response) {
  const float elapsed = _startedAt > 0 ? static_cast<float>(Time::Real() - _startedAt) : -1;
  // Started at 100 and closed at 130, the ad ran 30 seconds and is rewarded at once; closed at
  // 112, it has to wait for the callback.
  if (!_rewardWait || elapsed >= kSecondsThatEarnTheReward) response.status = AD_STATUS::SUCCESS_REWARD;
  response.customFields.Set("elapsed_time", Value(elapsed).ToString());
  response.customFields.Set("has_reward_task", BoolText(_rewardWait.has_value()));
  response.customFields.Set("got_reward_callback", BoolText(_rewardWait && _rewardWait->IsDone()));
  TasksExtensions::HandleBackgroundException(EndDisplay(response));
}

// Takes the response by value, because it may still be waiting after the caller's reference has
// gone.
Task<> RewardedMechanism::EndDisplay(AdResponse response) {
  if (_rewardWait && response.status != AD_STATUS::SUCCESS_REWARD) {
    const Task<AdResponse> reward = _rewardWait->GetTask();
    // A reward that is already in ends the wait immediately. If the delay wins, the response keeps
    // the status it came with.
    if (co_await WhenAny(reward, Delay(Ads::WholeMilliseconds(_delayToRewardUser))) == 0) response = reward.Result();
  }
  CompleteAndClear(_pendingDisplay, response);
  _rewardWait.reset();
  _startedAt = -1;
}

}  // namespace Tarnic::ApplovinMax
