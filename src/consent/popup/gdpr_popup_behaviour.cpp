/*
 * Chooses the form's opening page and switches pages by their number in PageName. Manager and
 * storage are set before a page is shown, since Init asks the manager for IsLat and the main page
 * is given the stored answers.
 */
#include "consent/popup/gdpr_popup_behaviour.h"

#include "framework/services/services_manager.h"

namespace Tarnic::GDPR {

void GdprPopupBehaviour::DisplayPopup(Ref<GDPRManager> gdprManager) {
  _gdprManager = std::move(gdprManager);
  _consentStorage = GetService<ConsentStorage>();
  if (_consentStorage->NeedsStartPopup()) {
    DisplayFirstPage();
  } else {
    DisplayMainPage();
  }
}

void GdprPopupBehaviour::SwitchPage(PageName name, const PageData& data) {
  for (const Ref<AbstractPage>& other : _pages) other->Object().SetActive(false);
  AbstractPage& page = *_pages.at(static_cast<std::size_t>(name));
  page.Object().SetActive(true);
  if (page.AlreadyInitialized()) {
    page.UpdateData(data);
  } else {
    page.Init(*this, data);
  }
}

}  // namespace Tarnic::GDPR
