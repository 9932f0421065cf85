#pragma once

#include "consent/popup/config/static_config.h"
#include "engine/ui/visuals/label.h"
#include "engine/ui/widgets/toggle.h"

namespace Tarnic::GDPR {

class MainPage;

/// One purpose on the main page: its title, a switch where the player has a say, and a description that folds out.
class PurposeBehaviour final : public Component {
 public:
  void Init(MainPage& page, const PurposeConfig& purpose, int storedValue);

  [[nodiscard]] const std::string& Id() const { return _purpose.id; }
  /// The number of a `ConsentStorage::Consent`.
  [[nodiscard]] int GetConsent() const;
  void SwitchOn();

  void ClickOnToggle();
  void ClickOnArrow();
  void ClickOnPartners();

  // Wired by the template.
  Ref<Label> titleLabel;
  Ref<Label> descriptionLabel;
  /// The text of a button, which is its parent.
  Ref<Label> partnersLabel;
  /// Says why there is no switch.
  Ref<Label> legitimateInterestLabel;
  Ref<Toggle> toggleHolder;
  Ref<SceneObject> arrowUp;
  Ref<SceneObject> arrowDown;

 private:
  void SetConsent(bool isGiven);
  void SetDescriptionOpened(bool isOpened);

  Ref<MainPage> _mainPage;
  PurposeConfig _purpose;
  bool _defaultConsent = false;
  bool _descriptionOpened = false;
};

}  // namespace Tarnic::GDPR
