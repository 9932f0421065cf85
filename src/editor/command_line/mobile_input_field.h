#pragma once

#include <string>

#include "engine/ui/widgets/text_field.h"
#include "framework/prelude.h"

namespace Tarnic::InGame::Editor {

/// The command field. A tap on it opens the keyboard, and so does a text that the editor puts there to be edited.
class MobileInputField final : public Component {
 public:
  explicit MobileInputField(TextField& field);

  /// Raised when the keyboard has changed the text, and never by the calls below.
  Signal<> inputUpdated;

  [[nodiscard]] const std::string& Text() const { return _field->Text(); }
  [[nodiscard]] bool IsEditing() const { return _field->IsEditing(); }

  void SetText(const std::string& text) { _field->SetTextSilently(text); }
  /// Sets the text and opens the keyboard on it.
  void EditText(const std::string& text);
  /// Back to the placeholder.
  void Clear() { SetText(""); }
  /// Removes the last character.
  void DeleteText();

 private:
  Ref<TextField> _field;
};

}  // namespace Tarnic::InGame::Editor
