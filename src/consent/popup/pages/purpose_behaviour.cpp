/*
 * Runs one row of the main page: Init sets its switch, texts and folding, and the clicks change
 * them. _defaultConsent holds the state of the switch, and GetConsent turns it into the answer
 * that MainPage collects.
 */
#include "consent/popup/pages/purpose_behaviour.h"

#include <array>

#include "consent/popup/gdpr_popup_behaviour.h"
#include "consent/popup/pages/form_texts.h"
#include "consent/popup/pages/main_page.h"

namespace Tarnic::GDPR {

void PurposeBehaviour::Init(MainPage& page, const PurposeConfig& purpose, int storedValue) {
  _mainPage = page;
  _purpose = purpose;
  // A stored value of 0 or below, such as -1 for no answer, starts an optional purpose switched
  // off.
  SetConsent(purpose.mandatory || storedValue > 0);

  const bool hasChoice = !purpose.mandatory && !page.IsLat();
  toggleHolder->Object().SetActive(hasChoice);
  legitimateInterestLabel->Object().SetActive(!hasChoice);
  // Needs _mainPage and _purpose, which are set above.
  SetDescriptionOpened(false);

  Localize(*legitimateInterestLabel, purpose.mandatory ? "MAIN_PAGE_LEGITIMATE_INTEREST" : "MAIN_PAGE_LAT");
  Localize(*titleLabel, purpose.titleKey);
  Localize(*descriptionLabel, purpose.descriptionKey);
  Localize(*partnersLabel, "MAIN_PAGE_PARTNERS_LIST");
  UseLanguageFont(std::array{titleLabel, descriptionLabel, partnersLabel, legitimateInterestLabel});
}

int PurposeBehaviour::GetConsent() const {
  // Limited ad tracking refuses an optional purpose here, even when its stored answer left the
  // switch on.
  return ConsentStorage::ValueOf(_purpose.mandatory, _defaultConsent && !_mainPage->IsLat());
}

void PurposeBehaviour::SwitchOn() { SetConsent(true); }

void PurposeBehaviour::ClickOnToggle() { SetConsent(!_defaultConsent); }

void PurposeBehaviour::ClickOnArrow() { SetDescriptionOpened(!_descriptionOpened); }

void PurposeBehaviour::ClickOnPartners() { _mainPage->MainBehaviour().DisplayPartnersPage(_purpose.partners); }

void PurposeBehaviour::SetConsent(bool isGiven) {
  _defaultConsent = isGiven;
  toggleHolder->SetOnSilently(isGiven);
}

void PurposeBehaviour::SetDescriptionOpened(bool isOpened) {
  _descriptionOpened = isOpened;
  arrowUp->SetActive(isOpened);
  arrowDown->SetActive(!isOpened);
  descriptionLabel->Object().SetActive(isOpened);
  // Hides the whole button and not just its text; a purpose without partners has none even when
  // unfolded.
  partnersLabel->Object().Parent()->SetActive(isOpened && !_purpose.partners.empty());
  // The row's height may have changed, so the list has to be laid out again.
  _mainPage->content->ForceResize();
}

}  // namespace Tarnic::GDPR
