#pragma once

#include "consent/popup/pages/abstract_page.h"
#include "consent/popup/pages/content_size_manager.h"

namespace Tarnic::GDPR {

/// A newcomer's page: accept everything, or go on to choose.
class FirstPage final : public AbstractPage {
 public:
  void Init(GdprPopupBehaviour& popup, const PageData& data) override;

  /// With limited ad tracking, that is only what is mandatory.
  void AcceptAll();
  void CustomizeConsent();

  Ref<ContentSizeManager> contentSizeManager;
  Ref<SceneObject> goToDetails;
};

}  // namespace Tarnic::GDPR
