#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/math.h"

namespace Sdk {

enum class AdFormat { Interstitial, Rewarded, Banner };

/// The list of networks that were asked for an ad.
struct WaterfallInfo {
  std::string name;
  std::string testName;
  std::int64_t latencyMillis = 0;
};

/// Which ad was served, by whom, and what it earned.
struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;
  std::string networkName;
  std::string networkPlacement;
  std::string placement;
  std::string creativeIdentifier;
  /// In US dollars.
  double revenue = 0;
  WaterfallInfo waterfall;
};

/// Why an ad could not be loaded or shown.
struct AdErrorInfo {
  int code = 0;
  std::string codeName;
  std::string message;
  WaterfallInfo waterfall;
};

/// Something that happened to an ad. A banner is `Displayed` when it expands, and `Hidden` when it collapses.
struct AdCallback {
  enum class Kind { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Hidden, RevenuePaid, ReceivedReward };

  Kind kind{};
  /// Says nothing after `LoadFailed`.
  AdInfo ad;
  /// For the two failures.
  AdErrorInfo error;
};

/// The ad-mediation SDK. It is called on the main thread, and may call back on any.
class MediationSdk {
 public:
  enum class ConsentDialogState { Unknown, Applies, DoesNotApply };
  enum class BannerPlace { TopCenter, BottomCenter };
  using Listener = std::function<void(const AdCallback&)>;

  virtual ~MediationSdk() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void SetVerboseLogging(bool isOn) = 0;
  virtual void InitializeSdk(std::function<void()> onInitialized) = 0;
  [[nodiscard]] virtual bool IsInitialized() const = 0;
  virtual void ShowMediationDebugger() = 0;

  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual void SetIsAgeRestrictedUser(bool isAgeRestricted) = 0;
  [[nodiscard]] virtual ConsentDialogState GetConsentDialogState() const = 0;
  virtual void SetHasUserConsent(bool hasConsent) = 0;

  /// Replaces the format's listener; an empty one removes it.
  virtual void SetListener(AdFormat format, Listener listener) = 0;

  // Interstitial and rewarded ads.
  virtual void LoadAd(AdFormat format, const std::string& adUnitId) = 0;
  [[nodiscard]] virtual bool IsAdReady(AdFormat format, const std::string& adUnitId) const = 0;
  virtual void ShowAd(AdFormat format, const std::string& adUnitId) = 0;

  /// Also starts loading it.
  virtual void CreateBanner(const std::string& adUnitId, BannerPlace place) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, Engine::Color color) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;
};

/// The running program's, which here is `Slot<StandInMediationSdk>()`.
[[nodiscard]] MediationSdk& GetMediationSdk();

}  // namespace Sdk
