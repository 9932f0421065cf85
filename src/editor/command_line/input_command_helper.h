#pragma once

#include <optional>
#include <string_view>

namespace Tarnic::InGame::Editor::InputCommandHelper {

/// A key, known by the character that it bears.
struct KeyCode {
  char character = 0;
  bool isOnKeypad = false;

  bool operator==(const KeyCode&) const = default;
};

/// The key that types the character, if it is one that may open the editor.
[[nodiscard]] std::optional<KeyCode> ChartoKeycode(char32_t character);

/// Whether something was typed, and `reference` holds it in any letter case.
[[nodiscard]] bool ContainsString(std::string_view reference, std::string_view typed);

}  // namespace Tarnic::InGame::Editor::InputCommandHelper
