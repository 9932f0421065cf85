#pragma once

#include "consent/popup/pages/abstract_page.h"
#include "consent/popup/pages/content_size_manager.h"
#include "engine/scene/templates.h"

namespace Tarnic::GDPR {

class PurposeBehaviour;

/// Lists the purposes, those that the player may switch first.
class MainPage final : public AbstractPage {
 public:
  void Init(GdprPopupBehaviour& popup, const PageData& data) override;

  /// Switches everything on, and leaves the player a moment to see that.
  void AcceptAll();
  void ValidateChoices();

  /// The parent of the rows.
  Ref<ContentSizeManager> content;
  Template purposeTemplate;
  /// The buttons without and with limited ad tracking.
  Ref<SceneObject> botHolder;
  Ref<SceneObject> botHolderLat;

 private:
  [[nodiscard]] ConsentMap Answers() const;

  std::vector<Ref<PurposeBehaviour>> _purposes;
};

}  // namespace Tarnic::GDPR
