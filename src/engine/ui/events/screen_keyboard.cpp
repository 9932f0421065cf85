/*
 * Edits a line of text from the keystrokes of each input phase until something closes it. The text
 * is held as code points, so the caret counts characters, not bytes, and it never lies beyond the
 * end. A slot remembers the keyboard opened last, which lets a new one close it, while the caller
 * owns the object.
 */
#include "engine/ui/events/screen_keyboard.h"

#include <algorithm>

#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/data/text.h"
#include "engine/input/input.h"

namespace Engine {
namespace {

struct OpenKeyboard {
  Ref<ScreenKeyboard> keyboard;
};

}  // namespace

std::shared_ptr<ScreenKeyboard> ScreenKeyboard::Open(const std::string& text) {
  auto keyboard = std::make_shared<ScreenKeyboard>();
  keyboard->SetText(text);
  if (const auto previous = std::exchange(Slot<OpenKeyboard>().keyboard, keyboard.get())) previous->Close();
  Runtime::Current().On(Phase::Input).Add(keyboard.get(), &ScreenKeyboard::TakeInput);
  return keyboard;
}

void ScreenKeyboard::Close(KeyboardStatus status) {
  // The first ending stays: a pointer press in the same frame as Enter leaves the status at
  // `Done`.
  if (IsActive()) _status = status;
}

std::string ScreenKeyboard::Text() const { return Text::FromCodePoints(_characters); }

void ScreenKeyboard::SetText(const std::string& text) {
  _characters = Text::ToCodePoints(text);
  _caret = _characters.size();
}

void ScreenKeyboard::SetCaret(size_t caret) { _caret = std::min(caret, _characters.size()); }

void ScreenKeyboard::TakeInput() {
  for (const Keystroke& stroke : GetInput().Keystrokes()) {
    // A stroke may have ended the editing, and those after it must not change the result.
    if (!IsActive()) return;
    stroke.text.empty() ? Press(stroke.key) : Insert(stroke.text);
  }
  if (GetInput().WasPointerPressed()) Close();
}

void ScreenKeyboard::Press(Key key) {
  switch (key) {
    case Key::Enter: return Close(KeyboardStatus::Done);
    case Key::Escape: return Close(KeyboardStatus::Canceled);
    case Key::Backspace:
      if (_caret > 0) _characters.erase(--_caret, 1);
      return;
    // At the end of the text this erases nothing, as the caret may equal the length.
    case Key::Delete: _characters.erase(_caret, 1); return;
    // The caret is unsigned, so going below 0 would wrap around and land at the end.
    case Key::Left: return SetCaret(_caret > 0 ? _caret - 1 : 0);
    case Key::Right: return SetCaret(_caret + 1);
    case Key::Home: return SetCaret(0);
    case Key::End: return SetCaret(_characters.size());
    case Key::Copy: return GetPlatform().SetClipboard(Text());
    case Key::Cut: GetPlatform().SetClipboard(Text()); return SetText("");
    case Key::Paste: return Insert(GetPlatform().Clipboard());
    default: return;
  }
}

void ScreenKeyboard::Insert(const std::string& text) {
  std::u32string typed = Text::ToCodePoints(text);
  // Pasted line breaks and tabs go, which keeps the text on one line. The caret then moves by what
  // is left: "a", line break, "b" moves it by 2.
  std::erase_if(typed, [](char32_t character) { return character < U' '; });
  _characters.insert(_caret, typed);
  _caret += typed.size();
}

}  // namespace Engine
