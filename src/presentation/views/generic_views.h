#pragma once

#include <string>
#include <utility>

#include "presentation/views/default_animated_views.h"

namespace Engine {
class Label;
}

namespace Tarnic::UI {

class ButtonView;

struct GenericPopupConfig final : AAssetConfig {
  static constexpr const char* kAddress = "GenericPopupView";

  [[nodiscard]] std::string TemplateAddress() const override { return kAddress; }
  [[nodiscard]] bool IsReusable() const override { return false; }

  std::string Title;
  std::string Message;
  std::string OkButtonText;
  /// Whether the close button shows.
  bool CloseButton = false;
  // The one that the player chose runs once the popup is gone.
  Action OnAccept;
  Action OnCancel;
};

/// A title, a message, an OK button and perhaps a close button.
class GenericPopupView final : public DefaultAnimatedPopupView<GenericPopupConfig> {
 public:
  using Config = GenericPopupConfig;

  struct Parts {
    Ref<Label> title;
    Ref<Label> message;
    Ref<ButtonView> okButton;
    Ref<ButtonView> closeButton;
  };

  explicit GenericPopupView(Parts parts) : _parts(std::move(parts)) {}

 private:
  void OnCreated() override;
  void Initialize() override;
  void OkClicked() { Answer(&Config::OnAccept); }
  void CancelClicked() { Answer(&Config::OnCancel); }
  void Answer(Action Config::* choice);

  Parts _parts;
};

struct GenericHudConfig final : AAssetConfig {
  static constexpr const char* kAddress = "GenericHudView";

  [[nodiscard]] std::string TemplateAddress() const override { return kAddress; }
  [[nodiscard]] bool IsReusable() const override { return false; }
};

/// A HUD that only appears and disappears.
class GenericHudView final : public DefaultAnimatedHudView<GenericHudConfig> {
 public:
  using Config = GenericHudConfig;
};

}  // namespace Tarnic::UI
