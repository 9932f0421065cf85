#pragma once

#include <functional>
#include <string>

#include "engine/text/text_style.h"
#include "engine/ui/ui_rect.h"

namespace Sdk {

/// The plain card on which a stand-in asks a person what the phone or an outside SDK would ask. It lies above all of
/// the game's UI, outlasts scene loads and is filled from top to bottom. Copies name the same dialog.
class SystemDialog {
 public:
  struct Look {
    Engine::Color overlay{0, 0, 0, 0.55f};
    Engine::Color background = Engine::Color::Hex(0xFFFFFF);
    float cornerRadius = 24;
  };
  struct ButtonLook {
    Engine::Color background = Engine::Color::Hex(0xEEF1F4);
    Engine::Color text = Engine::Color::Hex(0x1F2933);
    float textSize = 14;
    float cornerRadius = 12;
  };

  /// Lengths are density-independent points: a phone is 360 wide.
  SystemDialog(const std::string& name, const Look& look);

  [[nodiscard]] static Engine::TextStyle TitleStyle();
  [[nodiscard]] static Engine::TextStyle BodyStyle();
  [[nodiscard]] static ButtonLook PrimaryButton();

  [[nodiscard]] Engine::UiRect& Card() const { return *_card; }
  /// Until one of its buttons is tapped.
  [[nodiscard]] bool IsOpen() const;
  /// Adds to the card a row whose buttons share its width.
  [[nodiscard]] Engine::UiRect& AddRow() const;
  void AddText(const std::string& text, const Engine::TextStyle& style) const;
  /// Says that this is not the real thing.
  void AddStandInNote(const std::string& standsInFor) const;
  /// A captioned switch.
  void AddSwitch(const std::string& name, const std::string& caption, bool isOn,
                 std::function<void(bool)> onChanged) const;
  /// A button of the card or of one of its rows. A tap closes the dialog, then calls `onTap`.
  void AddButton(Engine::UiRect& parent, const std::string& name, const std::string& text, const ButtonLook& look,
                 std::function<void()> onTap) const;

 private:
  Engine::Ref<Engine::SceneObject> _root;
  Engine::Ref<Engine::UiRect> _card;
};

}  // namespace Sdk
