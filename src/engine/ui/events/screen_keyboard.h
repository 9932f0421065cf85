#pragma once

#include <memory>
#include <string>

#include "engine/core/owner.h"
#include "engine/input/key.h"

namespace Engine {

enum class KeyboardStatus { Active, Done, Canceled, LostFocus };

/// What a phone's on-screen keyboard would be: one line of text being edited, here with the real keyboard. Return ends
/// it as `Done`, Escape as `Canceled`; opening another, or pressing on the screen, ends it as `LostFocus`.
class ScreenKeyboard final : public Owner {
 public:
  /// It takes the keys for as long as it is active and somebody holds it.
  [[nodiscard]] static std::shared_ptr<ScreenKeyboard> Open(const std::string& text);

  [[nodiscard]] KeyboardStatus Status() const { return _status; }
  [[nodiscard]] bool IsActive() const { return _status == KeyboardStatus::Active; }
  void Close(KeyboardStatus status = KeyboardStatus::LostFocus);

  [[nodiscard]] std::string Text() const;
  /// Also moves the caret to the end.
  void SetText(const std::string& text);

  /// How many characters lie before the caret.
  [[nodiscard]] size_t Caret() const { return _caret; }
  void SetCaret(size_t caret);

 private:
  void TakeInput();
  void Press(Key key);
  void Insert(const std::string& text);

  std::u32string _characters;
  size_t _caret = 0;
  KeyboardStatus _status = KeyboardStatus::Active;
};

}  // namespace Engine
