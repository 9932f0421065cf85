#pragma once

#include "consent/popup/pages/abstract_page.h"
#include "consent/popup/pages/content_size_manager.h"
#include "engine/scene/templates.h"

namespace Tarnic::GDPR {

/// One partner, with a link to its privacy policy.
class PartnerLineBehaviour final : public Component {
 public:
  void Init(const std::string& name, std::string url);
  void ClickOnLink();

  Ref<Label> partnerNameLabel;
  Ref<Label> linkToUrlLabel;

 private:
  std::string _url;
};

/// Lists those of a purpose's partners whose privacy policy is known.
class PartnersPage final : public AbstractPage {
 public:
  void Init(GdprPopupBehaviour& popup, const PageData& data) override;
  void UpdateData(const PageData& data) override;

  /// Goes back to the main page.
  void ClosePage();

  Template partnerLineTemplate;
  Ref<SceneObject> partnersParent;
  Ref<ContentSizeManager> contentScrollView;
};

}  // namespace Tarnic::GDPR
