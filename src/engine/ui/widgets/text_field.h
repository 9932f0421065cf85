#pragma once

#include <memory>
#include <string>

#include "engine/ui/events/screen_keyboard.h"
#include "engine/ui/visuals/label.h"
#include "engine/ui/widgets/control.h"

namespace Engine {

/// One line of text that a tap opens for editing.
class TextField final : public Control {
 public:
  /// `text` fills a parent that clips it, and slides to keep the caret, a child of its own, in view.
  struct Parts {
    Ref<Label> text;
    Ref<Label> placeholder;
    Ref<UiRect> caret;
  };

  Signal<std::string> valueChanged;
  /// Raised with the text when editing ends, however it does.
  Signal<std::string> editEnded;

  [[nodiscard]] const Parts& GetParts() const { return _parts; }
  void SetParts(Parts parts);

  [[nodiscard]] const std::string& Text() const { return _text; }
  void SetText(const std::string& text);
  void SetTextSilently(const std::string& text);

  [[nodiscard]] bool IsEditing() const { return _keyboard != nullptr; }
  void BeginEditing();
  void EndEditing();

 private:
  void OnTap(const PointerEvent& event) override;
  void OnDisable() override;
  void Update() override;
  void ShowText();
  void ShowCaret();

  Parts _parts;
  std::string _text;
  std::shared_ptr<ScreenKeyboard> _keyboard;
  float _blinkSeconds = 0;
};

}  // namespace Engine
