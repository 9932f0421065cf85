/*
 * Finds scene objects, their texts and their tap points by name, for tests that check what a
 * player sees. Lookups come in pairs: one form answers null, false or nothing, and the other
 * throws with the name in its message. Nothing is kept between calls, so each answer reflects the
 * scene at that moment.
 */
#include "support/engine/screen_reader.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>

#include "engine/scene/scene_manager.h"
#include "engine/ui/events/raycast.h"
#include "engine/ui/visuals/label.h"

namespace Testing {

using namespace Engine;

namespace {

SceneObject* FindActiveUnder(SceneObject& object, std::string_view name) {
  // An inactive object hides its whole subtree, so the search does not go below it.
  if (!object.IsActiveInHierarchy()) return nullptr;
  if (object.Name() == name) return &object;
  // Depth first: a match deep under the first child wins over the second child itself.
  for (SceneObject* child : object.Children()) {
    if (SceneObject* found = FindActiveUnder(*child, name)) return found;
  }
  return nullptr;
}

std::optional<Vec2> FindWidgetPoint(std::string_view name) {
  for (const TapTarget& target : FindTapTargets()) {
    // Where several targets share the name, the first in the list decides, here and so in `CanTap`
    // and `TapPointOf`.
    if (target.object->Name() == name) return target.point;
  }
  return std::nullopt;
}

}  // namespace

SceneObject& ScreenReader::Named(std::string_view name) {
  if (SceneObject* object = Scenes().FindObject(name)) return *object;
  throw std::runtime_error(fmt::format("Nothing is named \"{}\".", name));
}

SceneObject* ScreenReader::FindShown(std::string_view name) {
  for (SceneObject* root : Scenes().AllRoots()) {
    if (SceneObject* found = FindActiveUnder(*root, name)) return found;
  }
  return nullptr;
}

SceneObject& ScreenReader::Shown(std::string_view name) {
  if (SceneObject* object = FindShown(name)) return *object;
  throw std::runtime_error(fmt::format("\"{}\" is not shown.", name));
}

std::vector<std::string> ScreenReader::TextsOf(std::string_view name) {
  // A shown object is preferred, so a hidden namesake earlier in the scene does not get in the
  // way. If none is shown, the hidden one is read, and `Named` throws if there is none either.
  const SceneObject& object = IsShown(name) ? Shown(name) : Named(name);
  std::vector<std::string> texts;
  for (const Label* label : object.GetAllInChildren<Label>()) texts.push_back(label->Text());
  return texts;
}

std::vector<std::string> ScreenReader::Tappable() {
  std::vector<std::string> names;
  for (const TapTarget& target : FindTapTargets()) names.push_back(target.object->Name());
  return names;
}

bool ScreenReader::CanTap(std::string_view name) { return FindWidgetPoint(name).has_value(); }

Vec2 ScreenReader::TapPointOf(std::string_view name) {
  if (const std::optional<Vec2> point = FindWidgetPoint(name)) return *point;
  throw std::runtime_error(fmt::format("\"{}\" cannot be tapped.", name));
}

}  // namespace Testing
