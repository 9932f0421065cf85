/*
 * Plays rewarded ads with the game suspended, and answers questions about ads, consent and startup
 * by asking the services. ShowRewarded keeps a Suspension in its coroutine frame, so every way out
 * of it restores time and sound. It rethrows failures, which WatchRewardedAd turns into a plain
 * false.
 */
#include "game/offers/ads/vanto_ads_manager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "ads/ads_service.h"
#include "consent/gdpr_manager.h"
#include "engine/core/time.h"
#include "framework/services/services_manager.h"
#include "game/analytics/analytics_manager.h"
#include "game/sound/sound_manager.h"

namespace Vantoly {
namespace {

using Tarnic::Ads::AD_TYPE;
using Tarnic::Ads::AdsService;

constexpr float kPhysicsStepSeconds = 0.02f;

// A missing service counts as no ad ready.
bool IsAdReady(AD_TYPE adType) {
  const Ref<AdsService> ads = Tarnic::TryGetService<AdsService>();
  return ads && ads->IsAdReady(adType);
}

}  // namespace

/// Keeps the park still and silent for as long as it lives. Its frame may be destroyed mid-ad with the manager, so
/// time and sound come back here rather than after the wait.
class VantoAdsManager::Suspension {
 public:
  explicit Suspension(VantoAdsManager& ads) : _ads(ads), _sound(SoundManager::Instance()) {
    _sound->SetMuted(true);
    SetTimeScale(0);
    ads._isShowingRewarded = true;
  }
  Suspension(const Suspension&) = delete;
  Suspension& operator=(const Suspension&) = delete;
  ~Suspension() {
    // Listeners run while the flag is still set and the game still suspended, so one that asks for
    // another ad at once gets false. The manager is checked again below, as it may be gone by
    // then.
    if (_ads) _ads->OnRvClosed.RaiseGuarded();
    ResetTimeScale();
    if (_sound) _sound->SetMuted(false);
    if (_ads) _ads->_isShowingRewarded = false;
  }

 private:
  Ref<VantoAdsManager> _ads;
  Ref<SoundManager> _sound;
};

Task<bool> VantoAdsManager::ShowRewarded(std::string location) {
  // Refuses before a second Suspension exists; otherwise the first to end would bring back time
  // and sound under the other.
  if (_isShowingRewarded) co_return false;

  const Suspension suspension(*this);
  try {
    const Ref<AdsService> ads = Tarnic::TryGetService<AdsService>();
    if (!ads) throw std::runtime_error("The ads service is not available.");
    const bool isEarned = IsSuccess(co_await ads->ShowRewarded(location));
    // Counts the ad as watched whether or not the reward was earned; only the caller learns which.
    AnalyticsManager::WatchRewarded(location);
    co_return isEarned;
  } catch (const std::exception& error) {
    Log::Error(fmt::format("The rewarded ad for {} failed: {}", location, error.what()));
    AnalyticsManager::FailedRewarded(location, error.what());
    // Lets the caller tell a failure from an unearned reward. The Suspension ends as the exception
    // leaves the function.
    throw;
  }
}

void VantoAdsManager::ShowGDPR(bool /*force*/) {
  if (const auto consent = Tarnic::GetService<Tarnic::GDPR::GDPRManager>()) consent->ShowPopUp("settings").Forget();
}

bool VantoAdsManager::isRewardedReady() { return IsAdReady(AD_TYPE::REWARDED); }

bool VantoAdsManager::isInterstitialReady() { return IsAdReady(AD_TYPE::INTERSTITIAL); }

bool VantoAdsManager::isInitialized() { return Tarnic::ServicesManager::Instance().IsInitialized(); }

// Scales the physics step along with time, so the number of steps in a real second stays the same:
// at half speed the step is 0.01 s.
void VantoAdsManager::SetTimeScale(float timeScale) {
  Time::SetScale(timeScale);
  Time::SetPhysicsStep(timeScale * kPhysicsStepSeconds);
}

// False can mean that another ad was showing, that the reward was not earned, or that the ad
// failed.
Task<bool> WatchRewardedAd(OwnedBy /*owner*/, std::string location) {
  try {
    co_return co_await VantoAdsManager::Instance()->ShowRewarded(std::move(location));
  } catch (const std::exception&) {
    co_return false;  // it has been logged and reported
  }
}

}  // namespace Vantoly
