/*
 * Runs the in-house form and passes its answers on. Both ways of showing the form end in Ask,
 * which waits for the popup, then stores the answers and notifies the manager.
 */
#include "consent/providers/tarnic_gdpr_provider.h"

#include <stdexcept>

#include "consent/popup/config/gdpr_config.h"

namespace Tarnic::GDPR {

TarnicGdprProvider::TarnicGdprProvider(Ref<ConsentStorage> consentStorage, Ref<GDPRManager> gdprManager)
    : AGdprProvider(std::move(consentStorage), std::move(gdprManager)), _popupController(_gdprManager) {
  // The base is built before _popupController, which therefore takes the _gdprManager member; the
  // parameter has been moved from by then.
  SetNoticeId(GdprTarnicPopupController::GetNoticeName());
}

void TarnicGdprProvider::SetNoticeVersion(std::string /*version*/) {
  throw std::logic_error("Setting the version of the in-house notice is not supported.");
}

Task<> TarnicGdprProvider::Ask(bool isFirstOpen) {
  const std::optional<ConsentMap> answers = co_await _popupController.ShowPopup();
  if (!answers) co_return;  // the player was never asked, so the next launch tries again

  if (isFirstOpen) _consentStorage->SetFirstDisplay();
  const LanguageLocalisation* localisation = GdprConfig::Instance()->GetLanguageLocalisation();
  // With no localisation the language is sent as an empty string.
  SetUserConsent(*answers, localisation ? localisation->isoCode : "");
}

void TarnicGdprProvider::SetUserConsent(const ConsentMap& answers, const std::string& language) {
  // The manager is given just the language, so the answers go into the storage first.
  _consentStorage->FromDictionary(answers);
  _gdprManager->SendUserConsent(language);
}

}  // namespace Tarnic::GDPR
