#pragma once

#include <array>

#include "consent/gdpr_manager.h"
#include "consent/popup/pages/abstract_page.h"

namespace Tarnic::GDPR {

enum class PageName { FirstPage, MainPage, Partners };

/// The root of the consent form, which shows one of its three pages at a time.
class GdprPopupBehaviour final : public Component {
 public:
  /// In the order of `PageName`.
  using Pages = std::array<Ref<AbstractPage>, 3>;

  explicit GdprPopupBehaviour(Pages pages) : _pages(std::move(pages)) {}

  /// Opens on the first page for a newcomer, else on the main page with the stored answers.
  void DisplayPopup(Ref<GDPRManager> gdprManager);
  void DisplayFirstPage() { SwitchPage(PageName::FirstPage, {}); }
  void DisplayMainPage() { SwitchPage(PageName::MainPage, _consentStorage->GetConsentMap()); }
  void DisplayPartnersPage(const PartnerNames& partners) { SwitchPage(PageName::Partners, partners); }
  /// A page is filled when it is first shown, and keeps the player's choices from then on.
  void SwitchPage(PageName name, const PageData& data);
  void ClosePopup(const ConsentMap& answers) const { OnClosed.Raise(answers); }

  [[nodiscard]] GDPRManager& GdprManager() const { return *_gdprManager; }

  Signal<const ConsentMap&> OnClosed;

 private:
  Pages _pages;
  Ref<GDPRManager> _gdprManager;
  Ref<ConsentStorage> _consentStorage;
};

}  // namespace Tarnic::GDPR
