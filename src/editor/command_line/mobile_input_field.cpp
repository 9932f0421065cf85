#include "editor/command_line/mobile_input_field.h"

#include "engine/data/text.h"

namespace Tarnic::InGame::Editor {

MobileInputField::MobileInputField(TextField& field) : _field(field) {
  field.valueChanged.Add(this, [this](const std::string&) { inputUpdated.Raise(); });
  TextStyle& placeholder = field.GetParts().placeholder->EditStyle();
  placeholder.bold = true;
  placeholder.italic = true;
}

void MobileInputField::EditText(const std::string& text) {
  SetText(text);
  Log::Info("try open keyboard with value " + text);
  if (IsActiveAndEnabled()) _field->BeginEditing();
}

void MobileInputField::DeleteText() {
  if (Text().empty()) return;
  SetText(std::string(Engine::Text::TruncateCodePoints(Text(), Engine::Text::CountCodePoints(Text()) - 1)));
}

}  // namespace Tarnic::InGame::Editor
