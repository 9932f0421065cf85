/*
 * Builds one row per purpose when the page is first shown, and collects the answers from those
 * rows when the player accepts or saves.
 */
#include "consent/popup/pages/main_page.h"

#include <algorithm>
#include <tuple>

#include "consent/popup/gdpr_popup_behaviour.h"
#include "consent/popup/pages/purpose_behaviour.h"

namespace Tarnic::GDPR {
namespace {

constexpr Wait kAcceptAllDelay = RealSeconds(0.3);
constexpr int kNeverAnswered = -1;

}  // namespace

void MainPage::Init(GdprPopupBehaviour& popup, const PageData& data) {
  AbstractPage::Init(popup, data);

  std::vector<PurposeConfig> purposes = StaticConfig::Purposes();
  // False sorts before true, so optional purposes come first, and the id settles the order within
  // each group.
  std::ranges::sort(purposes, {}, [](const PurposeConfig& purpose) { return std::tie(purpose.mandatory, purpose.id); });
  for (const PurposeConfig& purpose : purposes) {
    const Ref<PurposeBehaviour> row =
        Instantiate(purposeTemplate, purpose.id, &content->Object()).Get<PurposeBehaviour>();
    // A purpose with no stored answer passes -1, which leaves its row switched off unless it is
    // mandatory.
    row->Init(*this, purpose, std::get<ConsentMap>(data).GetOr(purpose.id, kNeverAnswered));
    _purposes.push_back(row);
  }
  botHolder->SetActive(!IsLat());
  botHolderLat->SetActive(IsLat());
}

void MainPage::AcceptAll() {
  for (const Ref<PurposeBehaviour>& row : _purposes) row->SwitchOn();
  // The answers are taken now, so a switch flipped during the delay does not change them.
  CallAfter(this, kAcceptAllDelay, [this, answers = Answers()] { MainBehaviour().ClosePopup(answers); });
}

void MainPage::ValidateChoices() { MainBehaviour().ClosePopup(Answers()); }

ConsentMap MainPage::Answers() const {
  ConsentMap answers;
  for (const Ref<PurposeBehaviour>& row : _purposes) answers.Set(row->Id(), row->GetConsent());
  return answers;
}

}  // namespace Tarnic::GDPR
