#pragma once

#include <optional>
#include <vector>

#include "consent/gdpr_remote_config.h"
#include "consent/providers/gdpr_provider.h"
#include "sdk/consent_platform.h"

namespace Tarnic::GDPR {

/// Asks through the outside consent platform, which gives one answer for each vendor service and a TCF v2 string.
class UserCentricsProvider final : public AGdprProvider {
 public:
  using Response = Sdk::ConsentPlatform::Response;

  UserCentricsProvider(Ref<ConsentStorage> consentStorage, Ref<GDPRManager> gdprManager);

  /// The platform's latest answer in this run, to whichever provider.
  [[nodiscard]] static const std::optional<Response>& LastResponse();

  [[nodiscard]] std::string ProviderName() const override { return "UserCentrics"; }
  [[nodiscard]] std::string NoticeVersion() const override { return _noticeVersion; }
  void SetNoticeVersion(std::string version) override { _noticeVersion = std::move(version); }
  [[nodiscard]] ConsentStorage::ConsentModeType ConsentMode() const override {
    return ConsentStorage::ConsentModeType::TcfV2;
  }

  /// Fails with the platform's error text. A second call answers as the first did.
  Task<bool> Init() override;
  Task<> ShowFirstOpenPopup() override;
  Task<> ShowPopup(std::string location) override;
  Task<bool> NeedsFirstPopup() override { return CompletedTask(_shouldShowFirstOpenPopup); }

  void SetUserConsent(std::string tcString, const std::vector<Sdk::ConsentPlatform::ServiceConsent>& consents);

 private:
  Task<bool> StartPlatform();
  Task<> StoreAnswer(Task<Response> dismissal);
  [[nodiscard]] const GdprRemoteConfig& Config() const { return RemoteSettingsHandler::GetConfig(*_remoteSettings); }

  Ref<RemoteSettings::RemoteSettingsService> _remoteSettings;
  std::optional<Task<bool>> _start;
  std::string _noticeVersion;
  bool _shouldShowFirstOpenPopup = false;
};

}  // namespace Tarnic::GDPR
