#pragma once

#include <string>

#include "engine/ui/visuals/label.h"
#include "engine/ui/visuals/ui_image.h"
#include "engine/ui/widgets/button.h"
#include "framework/prelude.h"
#include "presentation/audio/clip_id.h"
#include "presentation/theme/element.h"
#include "presentation/tweens/tarn_tween_sequence.h"

namespace Tarnic::Audio {
class AudioService;
}

namespace Tarnic::UI {

/// Gives a button press and release animations, a click sound and a disabled look. At most one on an object.
class ButtonView final : public Component {
 public:
  /// Each may be left out.
  struct Parts {
    Ref<Label> label;
    Ref<UiImage> image;
    /// Without one, the image is dimmed while the button is disabled.
    SpritePtr disabledSprite;
    Audio::ClipId onClickSound;
  };

  ButtonView(Button& button, Parts parts);

  /// A disabled button still stops touches, but ignores them.
  [[nodiscard]] bool Enabled() const { return _button->Interactable(); }
  void SetButtonEnabled(bool enabled);

  // Without a label, these read as empty and white, and change nothing.
  [[nodiscard]] std::string Text() const { return _parts.label ? _parts.label->Text() : std::string(); }
  void SetText(const std::string& text);
  [[nodiscard]] Color TextColor() const { return _parts.label ? _parts.label->GetColor() : Theme::kWhite; }
  void SetTextColor(Color color);

  [[nodiscard]] const Ref<UiImage>& Image() const { return _parts.image; }
  [[nodiscard]] const SpritePtr& GetSprite() const { return _parts.image->GetSprite(); }
  void SetSprite(const SpritePtr& sprite) { _parts.image->SetSprite(sprite); }
  [[nodiscard]] Color GetColor() const { return _parts.image->GetColor(); }
  void SetColor(Color color) { _parts.image->SetColor(color); }

  Signal<> OnClick;
  /// For whoever builds the template; raised after `OnClick`.
  Signal<> wiredClick;
  /// Entries without a target animate the button itself.
  Tweening::TarnTweenSequence pointerDownTweenData;
  Tweening::TarnTweenSequence pointerUpTweenData;

 private:
  struct Look {
    SpritePtr sprite;
    Color color;
  };

  void OnCreate() override;
  void OnServicesInitialized();
  void OnReleased();
  void OnClicked();

  Ref<Button> _button;
  Parts _parts;
  std::optional<Look> _activeLook;
  Ref<Audio::AudioService> _audioService;
};

/// Makes a `ButtonView` of one of the theme's buttons, with the game's usual squeeze and click.
Theme::Element<ButtonView> MakeButtonView(const Theme::Element<Button>& button);

}  // namespace Tarnic::UI
