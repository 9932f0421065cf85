/*
 * Polls the ads manager for readiness and passes it on to the UI. The button's component raises
 * its signal on enabling and then only when the answer differs from the last one announced, while
 * the debug overlay repaints its lamps on a timer.
 */
#include "game/offers/ads/ad_readiness.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/visuals/ui_image.h"
#include "game/offers/ads/vanto_ads_manager.h"

namespace Vantoly {

void RewardedButtonStateManager::OnEnable() { Announce(VantoAdsManager::isRewardedReady()); }

void RewardedButtonStateManager::Update() {
  // The answer differs from the stored one, so its negation is the new state.
  if (VantoAdsManager::isRewardedReady() != _isReady) Announce(!_isReady);
}

void RewardedButtonStateManager::Announce(bool isReady) {
  _isReady = isReady;
  onRewardedStateChangeEvent.Raise(isReady);
  if (_loading) _loading->SetActive(!isReady);
}

void AdsTestBehaviour::OnStart() { ShowReadiness(); }

Routine AdsTestBehaviour::ShowReadiness() {
  const auto lamp = [](bool isReady) { return Color::Hex(isReady ? 0x00FF00 : 0xFF0000); };
  co_await GameSeconds(1);
  while (true) {
    InterstitialReady->SetColor(lamp(VantoAdsManager::isInterstitialReady()));
    RewardedReady->SetColor(lamp(VantoAdsManager::isRewardedReady()));
    co_await GameSeconds(0.5);
  }
}

}  // namespace Vantoly
