#pragma once

namespace Engine {

/// The keys that do something other than type text. `Copy`, `Cut`, `Paste` and `SelectAll` are their shortcuts.
enum class Key {
  Other,
  Enter,
  Escape,
  Tab,
  Backspace,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Copy,
  Cut,
  Paste,
  SelectAll,
};

}  // namespace Engine
