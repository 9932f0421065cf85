/*
 * Stands in for an ad network with views of its own. A full-screen display shows the view and
 * returns a task that stays open until CloseFakeAd, called by the view or by a reset, sets its
 * result. Loads just wait for the configured time and answer by availability.
 */
#include "ads/fake/fake_ads_provider.h"

#include "ads/fake/fake_ads_displayer.h"
#include "engine/core/task_combinators.h"
#include "framework/logging/tarn_log.h"
#include "framework/services/services_manager.h"
#include "presentation/safe_area/safe_area_container.h"

namespace Tarnic::Ads {

Task<ServiceInitializationResponse> FakeAdsProvider::AsyncInit() {
  _config = FakeAdsProviderConfig::Instance();
  if (!_config) {
    TarnLog::Error(
        "AdsService initialization stopped : NO ADS MOCKUP FOUND, IMPORT IT FROM THE SAMPLES AND SET IT UP IN YOUR ADS "
        "CONFIG CORRECTLY :)");
    co_return ServiceInitializationResponse::Failure;
  }
  // Comes after the config check, since the provider's readiness and load methods read _config
  // without testing it.
  co_await GetService<AdsService>()->DefineAdProvider(*this);
  co_return ServiceInitializationResponse::Success;
}

void FakeAdsProvider::ResetService() {
  // Answers a display still in progress with FailureDefinite, so that its caller is not left
  // waiting.
  CloseFakeAd(false, false);
  _bannerObjectRef.Remove();
}

Task<AdResponse> FakeAdsProvider::Load(bool isAvailable) {
  co_await Delay(WholeMilliseconds(_config->LoadingTime()));
  co_return isAvailable ? AdResponse::Success : AdResponse::FailureRetryable;
}

Task<AdResponse> FakeAdsProvider::DisplayFullScreen(AD_TYPE adType) {
  if (_fullScreenTcs) return _fullScreenTcs->GetTask();
  const bool isShown = _fullScreenView.Show(_config->FullScreenView(), "FakeFullScreenAd");
  const Ref<FakeAdsDisplayer> displayer = isShown ? _fullScreenView.Find<FakeAdsDisplayer>() : nullptr;
  if (!displayer) {
    _fullScreenView.Remove();  // nothing could ever close it
    TarnLog::Error(kLogId, "The full-screen view of the FakeAdsProviderConfig is not a fake ad.");
    return CompletedTask(AdResponse::FailureDefinite);
  }
  displayer->Init(adType);
  return _fullScreenTcs.emplace().GetTask();
}

void FakeAdsProvider::CloseFakeAd(bool succeed, bool reward) {
  _fullScreenView.Remove();
  // The reward matters only if the ad succeeded: a failed display answers FailureDefinite even
  // with the reward earned.
  const AdResponse& success = reward ? AdResponse::SuccessReward : AdResponse::Success;
  // Empties the member before the result is set, so code resumed by it can start a new display
  // instead of being handed the finished one. Without a display in progress, nothing is answered.
  if (const auto display = std::exchange(_fullScreenTcs, {})) {
    display->SetResult(succeed ? success : AdResponse::FailureDefinite);
  }
}

Task<AdResponse> FakeAdsProvider::DisplayBanner() {
  if (_bannerObjectRef.Show(_config->BannerView(), "FakeBannerAd")) {
    _bannerObjectRef.Root()->Children().at(0)->Add<UI::SimpleSafeAreaContainer>();
  }
  // Judged by the root and not by Show's answer, which only decides whether the safe area is
  // added.
  co_return _bannerObjectRef.Root() ? AdResponse::Success : AdResponse::FailureDefinite;
}

Task<AdResponse> FakeAdsProvider::HideBanner() {
  _bannerObjectRef.Remove();
  co_return AdResponse::Success;
}

}  // namespace Tarnic::Ads
