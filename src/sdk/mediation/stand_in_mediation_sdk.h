#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/scene_object.h"
#include "sdk/mediation/mediation_sdk.h"

namespace Sdk {

/// Plays the SDK's callbacks around a plain placeholder, whose button is "CloseAd", and records what it was told.
class StandInMediationSdk final : public MediationSdk, public Engine::Owner {
 public:
  /// A start that fails throws; a load or a display calls back with an error. `StaySilent` never calls back.
  enum class Behaviour { Succeed, Fail, StaySilent };

  /// How long a rewarded placeholder must stay open.
  static constexpr int kSecondsToReward = 3;
  static constexpr double kRevenue = 0.0125;

  void SetSdkKey(const std::string& key) override { sdkKey = key; }
  void SetVerboseLogging(bool isOn) override { isVerbose = isOn; }
  void InitializeSdk(std::function<void()> onInitialized) override;
  [[nodiscard]] bool IsInitialized() const override { return _isInitialized; }
  void ShowMediationDebugger() override;

  void SetUserId(const std::string& userId) override { userIds.push_back(userId); }
  void SetDoNotSell(bool isOn) override { doNotSell = isOn; }
  void SetIsAgeRestrictedUser(bool isOn) override { isAgeRestricted = isOn; }
  [[nodiscard]] ConsentDialogState GetConsentDialogState() const override { return consentDialogState; }
  void SetHasUserConsent(bool hasConsent) override { hasUserConsent = hasConsent; }

  void SetListener(AdFormat format, Listener listener) override;
  void LoadAd(AdFormat format, const std::string& adUnitId) override;
  [[nodiscard]] bool IsAdReady(AdFormat format, const std::string& /*adUnitId*/) const override {
    return loaded.contains(format);
  }
  void ShowAd(AdFormat format, const std::string& adUnitId) override;

  void CreateBanner(const std::string& adUnitId, BannerPlace place) override;
  void SetBannerBackgroundColor(const std::string& /*adUnitId*/, Engine::Color color) override { bannerColor = color; }
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;

  /// Ends a start that stayed silent.
  void FinishStarting();
  /// Calls the format's listener on this thread, which may be any.
  void Call(AdFormat format, AdCallback::Kind kind);

  Behaviour onStart = Behaviour::Succeed;
  Behaviour onLoad = Behaviour::Succeed;
  Behaviour onShow = Behaviour::Succeed;
  ConsentDialogState consentDialogState = ConsentDialogState::Applies;
  /// Take a format out to let its ad expire.
  std::set<AdFormat> loaded;

  std::string sdkKey;
  bool isVerbose = false;
  int debuggerOpenings = 0;
  std::vector<std::string> userIds;
  std::optional<bool> doNotSell;
  std::optional<bool> isAgeRestricted;
  std::optional<bool> hasUserConsent;
  BannerPlace bannerPlace = BannerPlace::BottomCenter;
  Engine::Color bannerColor;

 private:
  struct Unit {
    std::string id;
    Listener listener;
  };

  void ShowPlaceholder(AdFormat format);
  Engine::Task<> RewardUnlessClosed(Engine::Task<> closing);

  bool _isInitialized = false;
  std::function<void()> _onInitialized;
  Engine::Ref<Engine::SceneObject> _banner;
  std::mutex _unitsMutex;
  std::map<AdFormat, Unit> _units;
};

}  // namespace Sdk
