/*
 * Edits a line of text through a ScreenKeyboard, whose presence is what marks the field as being
 * edited. Update copies the keyboard's text into the field each time it differs, ends editing once
 * the keyboard is inactive or the field is blocked, and otherwise places the caret.
 */
#include "engine/ui/widgets/text_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace Engine {
namespace {

/// The share of each second of blinking in which the caret shows.
constexpr float kCaretShownShare = 0.6f;

}  // namespace

void TextField::SetParts(Parts parts) {
  _parts = std::move(parts);
  TextStyle& style = _parts.text->EditStyle();
  // Typed markup stays plain characters, and the line starts at the left, from where ShowCaret
  // adds up the advances.
  style.richText = false;
  style.align = HorizontalAlign::Left;
  ShowText();
}

void TextField::SetText(const std::string& text) {
  if (text == _text) return;
  SetTextSilently(text);
  valueChanged.Raise(_text);
}

void TextField::SetTextSilently(const std::string& text) {
  _text = text;
  // Text that Update has just read from the keyboard is not written back to it.
  if (_keyboard && _keyboard->Text() != text) _keyboard->SetText(text);
  ShowText();
}

void TextField::BeginEditing() {
  _keyboard = ScreenKeyboard::Open(_text);
  _blinkSeconds = 0;
  stateChanged.Raise();
}

void TextField::EndEditing() {
  // Clearing _keyboard first lets ShowText hide the caret and undo the slide, and makes a repeated
  // call do nothing.
  if (!std::exchange(_keyboard, nullptr)) return;
  ShowText();
  stateChanged.Raise();
  editEnded.Raise(_text);
}

void TextField::OnTap(const PointerEvent& event) {
  BeginEditing();
  if (!_parts.text) return;
  const float x = _parts.text->GetRect().ScreenToLocal(event.position).x;
  // Counts the characters whose middle lies left of the tap: with advances of 10, a tap at 17
  // passes the middles 5 and 15, so the caret goes to 2.
  _keyboard->SetCaret(std::ranges::count_if(_parts.text->Layout().characters, [x](const PlacedCharacter& placed) {
    return placed.pen.x + placed.advance / 2 < x;
  }));
}

void TextField::OnDisable() {
  Control::OnDisable();
  EndEditing();
}

void TextField::Update() {
  if (!_keyboard) return;
  // A changed text sets the time to 0, which shows the caret at once and makes the next line take
  // the text over.
  _blinkSeconds = _keyboard->Text() == _text ? _blinkSeconds + Time::UnscaledDelta() : 0;
  if (_blinkSeconds == 0) SetText(_keyboard->Text());
  // A valueChanged listener may have ended the editing just now, so _keyboard is tested again.
  if (!_keyboard || !_keyboard->IsActive() || !AcceptsTaps()) return EndEditing();
  ShowCaret();
}

void TextField::ShowText() {
  if (_parts.text) _parts.text->SetText(_text);
  if (_parts.placeholder) _parts.placeholder->Object().SetActive(_text.empty());
  if (_keyboard) return;
  if (_parts.text) _parts.text->GetRect().SetAnchoredPosition({0, 0});
  if (_parts.caret) _parts.caret->Object().SetActive(false);
}

void TextField::ShowCaret() {
  if (!_parts.text || !_parts.caret) return;
  UiRect& text = _parts.text->GetRect();
  const std::vector<PlacedCharacter>& characters = _parts.text->Layout().characters;
  float x = 0;
  for (size_t i = 0; i < std::min(_keyboard->Caret(), characters.size()); ++i) x += characters[i].advance;

  _parts.caret->Pin({0, 0.5f}, {x, 0});
  _parts.caret->Object().SetActive(std::fmod(_blinkSeconds, 1.0f) < kCaretShownShare);
  const float room = text.Size().x - _parts.caret->Size().x;
  // The text slides only as far as the caret needs. With room 98, a caret at 150 moves it from 0
  // to -52; going back to 20 then moves it to -20.
  text.SetAnchoredPosition({std::min(std::max(text.AnchoredPosition().x, -x), std::min(0.0f, room - x)), 0});
}

}  // namespace Engine
