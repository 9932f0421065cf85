#pragma once

#include "consent/popup/gdpr_tarnic_popup_controller.h"
#include "consent/providers/gdpr_provider.h"

namespace Tarnic::GDPR {

/// Asks with our own form, which gives one answer for each purpose.
class TarnicGdprProvider final : public AGdprProvider {
 public:
  TarnicGdprProvider(Ref<ConsentStorage> consentStorage, Ref<GDPRManager> gdprManager);

  [[nodiscard]] std::string ProviderName() const override { return "Tarnic CMP"; }
  [[nodiscard]] std::string NoticeVersion() const override { return "Internal"; }
  /// Throws: this notice has no versions.
  void SetNoticeVersion(std::string version) override;
  [[nodiscard]] ConsentStorage::ConsentModeType ConsentMode() const override {
    return ConsentStorage::ConsentModeType::Boolean;
  }

  Task<bool> Init() override { return CompletedTask(true); }
  Task<> ShowFirstOpenPopup() override { return Ask(/*isFirstOpen=*/true); }
  Task<> ShowPopup(std::string /*location*/) override { return Ask(/*isFirstOpen=*/false); }
  Task<bool> NeedsFirstPopup() override { return CompletedTask(_consentStorage->NeedsStartPopup()); }

  void SetUserConsent(const ConsentMap& answers, const std::string& language);

 private:
  Task<> Ask(bool isFirstOpen);

  GdprTarnicPopupController _popupController;
};

}  // namespace Tarnic::GDPR
