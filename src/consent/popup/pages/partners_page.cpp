/*
 * Shows a line for each of a purpose's partners that has an address, and opens that address on a
 * click. UpdateData adds lines and ClosePage removes them, so leaving through ClosePage keeps one
 * purpose's partners out of the next one's list.
 */
#include "consent/popup/pages/partners_page.h"

#include <array>

#include "consent/popup/config/static_config.h"
#include "consent/popup/gdpr_popup_behaviour.h"
#include "consent/popup/pages/form_texts.h"
#include "engine/platform/platform.h"

namespace Tarnic::GDPR {

void PartnerLineBehaviour::Init(const std::string& name, std::string url) {
  _url = std::move(url);
  partnerNameLabel->SetText(name);
  Localize(*linkToUrlLabel, "DETAIL_PAGE_PRIVACY_POLICY");
  UseLanguageFont(std::array{linkToUrlLabel});
}

void PartnerLineBehaviour::ClickOnLink() { GetPlatform().OpenUrl(_url); }

void PartnersPage::Init(GdprPopupBehaviour& popup, const PageData& data) {
  AbstractPage::Init(popup, data);
  // SwitchPage calls Init the first time and UpdateData afterwards, so the first list has to be
  // filled here.
  UpdateData(data);
}

void PartnersPage::UpdateData(const PageData& data) {
  // std::get throws when the data holds anything but partner names.
  for (const std::string& name : std::get<PartnerNames>(data)) {
    const std::string url = StaticConfig::GetPartnerUrl(name).value_or("");
    if (url.empty()) continue;
    const Ref<PartnerLineBehaviour> line =
        Instantiate(partnerLineTemplate, name, partnersParent.Get()).Get<PartnerLineBehaviour>();
    line->Init(name, url);
  }
  contentScrollView->ForceResize();
  ScrollToTopSoon();
}

void PartnersPage::ClosePage() {
  MainBehaviour().DisplayMainPage();
  for (SceneObject* line : partnersParent->Children()) line->Destroy();
}

}  // namespace Tarnic::GDPR
