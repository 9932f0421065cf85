#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Testing {

/// A base for fixtures that read the screen by the names of its objects.
class ScreenReader {
 protected:
  /// The first object of that name, active or not. Throws when there is none.
  [[nodiscard]] static Engine::SceneObject& Named(std::string_view name);

  /// The first active object of that name, or null.
  [[nodiscard]] static Engine::SceneObject* FindShown(std::string_view name);
  /// Throws in place of null.
  [[nodiscard]] static Engine::SceneObject& Shown(std::string_view name);
  [[nodiscard]] static bool IsShown(std::string_view name) { return FindShown(name) != nullptr; }

  /// The texts that are shown at and under the object, and the first of them.
  [[nodiscard]] static std::vector<std::string> TextsOf(std::string_view name);
  [[nodiscard]] static std::string TextOf(std::string_view name) { return TextsOf(name).at(0); }

  /// The names of the widgets that a tap would reach now, topmost first.
  [[nodiscard]] static std::vector<std::string> Tappable();
  [[nodiscard]] static bool CanTap(std::string_view name);
  /// A pixel at which a tap reaches the widget. Throws when there is none.
  [[nodiscard]] static Engine::Vec2 TapPointOf(std::string_view name);
};

}  // namespace Testing
