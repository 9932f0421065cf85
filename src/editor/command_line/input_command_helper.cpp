#include "editor/command_line/input_command_helper.h"

#include "engine/data/text.h"

namespace Tarnic::InGame::Editor::InputCommandHelper {

std::optional<KeyCode> ChartoKeycode(char32_t character) {
  constexpr std::u32string_view kSigns = U"!\"#$&'()*+,-./:;<=>?@[\\]^_`";
  if (character == U'²') return KeyCode{'\''};

  const bool isDigit = character >= U'0' && character <= U'9';
  const bool isLetter = character >= U'a' && character <= U'z';
  if (!isDigit && !isLetter && kSigns.find(character) == std::u32string_view::npos) return std::nullopt;
  return KeyCode{static_cast<char>(character), isDigit};
}

bool ContainsString(std::string_view reference, std::string_view typed) {
  return !typed.empty() && Engine::Text::ContainsIgnoreCase(reference, typed);
}

}  // namespace Tarnic::InGame::Editor::InputCommandHelper
