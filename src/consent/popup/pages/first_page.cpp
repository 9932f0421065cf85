/*
 * Answers all purposes at once, or leads on to the main page.
 */
#include "consent/popup/pages/first_page.h"

#include "consent/popup/config/static_config.h"
#include "consent/popup/gdpr_popup_behaviour.h"

namespace Tarnic::GDPR {

void FirstPage::Init(GdprPopupBehaviour& popup, const PageData& data) {
  AbstractPage::Init(popup, data);
  // IsLat is set by the base Init, so this must follow it.
  goToDetails->SetActive(!IsLat());
  CallAfter(this, NextFrame(), [this] { contentSizeManager->ForceResize(); });
}

void FirstPage::AcceptAll() {
  ConsentMap answers;
  // Every purpose gets an entry, the refused ones too, so the answers are complete.
  for (const PurposeConfig& purpose : StaticConfig::Purposes()) {
    answers.Set(purpose.id, ConsentStorage::ValueOf(purpose.mandatory, !IsLat()));
  }
  MainBehaviour().ClosePopup(answers);
}

void FirstPage::CustomizeConsent() { MainBehaviour().DisplayMainPage(); }

}  // namespace Tarnic::GDPR
