/*
 * Turns SDL events into the engine's phone-like ones, one at a time and without keeping state.
 * `Translate` picks a helper by the event's type, and an empty result means that the event has no
 * meaning for the game. Mouse and touch end up as the same finger events, told apart by the
 * finger's number.
 */
#include "engine/platform/desktop_events.h"

#include <SDL.h>

#include <span>

#include "engine/platform/window.h"

namespace Engine {
namespace {

using Type = PlatformEvent::Type;

// Scales the wheel's fractional steps: half a notch forward spreads the fingers by 30 pixels, half
// a notch back closes them by 30.
constexpr float kPinchPixelsPerNotch = 60;

struct KeyCode {
  SDL_Keycode code;
  Key key;
};

constexpr KeyCode kKeys[] = {{SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
                             {SDLK_TAB, Key::Tab},      {SDLK_DELETE, Key::Delete},  {SDLK_BACKSPACE, Key::Backspace},
                             {SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right},    {SDLK_UP, Key::Up},
                             {SDLK_DOWN, Key::Down},    {SDLK_HOME, Key::Home},      {SDLK_END, Key::End}};
constexpr KeyCode kShortcuts[] = {
    {SDLK_c, Key::Copy}, {SDLK_x, Key::Cut}, {SDLK_v, Key::Paste}, {SDLK_a, Key::SelectAll}};

std::optional<Key> Find(std::span<const KeyCode> table, SDL_Keycode code) {
  const auto found = std::ranges::find(table, code, &KeyCode::code);
  return found == table.end() ? std::nullopt : std::optional(found->key);
}

// Shortcuts are looked up first, and only with Ctrl held. Ctrl+C gives `Copy`, C alone gives
// `Other`, and Ctrl+Left is no shortcut, so it falls through to `Left`.
PlatformEvent FromKey(Type type, const SDL_Keysym& pressed) {
  const std::optional<Key> shortcut = (pressed.mod & KMOD_CTRL) != 0 ? Find(kShortcuts, pressed.sym) : std::nullopt;
  return {.type = type, .key = shortcut.value_or(Find(kKeys, pressed.sym).value_or(Key::Other))};
}

// The finger's number keeps its default of 0, which stands for the mouse.
std::optional<PlatformEvent> FromButton(Type type, const SDL_MouseButtonEvent& button, const Window& window) {
  if (button.button != SDL_BUTTON_LEFT) return std::nullopt;
  return PlatformEvent{.type = type, .position = window.ToPixels(Vec2(button.x, button.y))};
}

std::optional<PlatformEvent> FromTouch(Type type, const SDL_TouchFingerEvent& touch, const Window& window) {
  const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(touch.touchId);
  const bool isTouchpad = device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
  if (isTouchpad) return std::nullopt;  // it moves the mouse
  return PlatformEvent{.type = type,
                       .finger = 1 + static_cast<int>(touch.fingerId & 0xFFFFFF),
                       .position = Vec2(touch.x, 1 - touch.y) * Vec2(window.SizeInPixels())};
}

std::optional<PlatformEvent> FromWindow(const SDL_WindowEvent& change) {
  switch (change.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return PlatformEvent{.type = Type::Background};
    // A minimised window may come back by any of these, and the game stays in the background until
    // one arrives.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return PlatformEvent{.type = Type::Foreground};
    case SDL_WINDOWEVENT_LEAVE: return PlatformEvent{.type = Type::MouseLeave};
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<PlatformEvent> Translate(const SDL_Event& event, const Window& window) {
  switch (event.type) {
    case SDL_QUIT: return PlatformEvent{.type = Type::Quit};
    case SDL_WINDOWEVENT: return FromWindow(event.window);
    case SDL_MOUSEBUTTONDOWN: return FromButton(Type::FingerDown, event.button, window);
    case SDL_MOUSEBUTTONUP: return FromButton(Type::FingerUp, event.button, window);
    case SDL_MOUSEMOTION:
      // Sent whether or not a button is held, so a move of finger 0 does not imply that it is
      // down.
      return PlatformEvent{.type = Type::FingerMove, .position = window.ToPixels(Vec2(event.motion.x, event.motion.y))};
    case SDL_MOUSEWHEEL:
      return PlatformEvent{.type = Type::Pinch, .pinchPixels = event.wheel.preciseY * kPinchPixelsPerNotch};
    case SDL_FINGERDOWN: return FromTouch(Type::FingerDown, event.tfinger, window);
    case SDL_FINGERMOTION: return FromTouch(Type::FingerMove, event.tfinger, window);
    case SDL_FINGERUP: return FromTouch(Type::FingerUp, event.tfinger, window);
    case SDL_KEYDOWN: return FromKey(Type::KeyDown, event.key.keysym);
    case SDL_KEYUP: return FromKey(Type::KeyUp, event.key.keysym);
    case SDL_TEXTINPUT: return PlatformEvent{.type = Type::Text, .text = event.text.text};
    default: return std::nullopt;
  }
}

}  // namespace Engine
