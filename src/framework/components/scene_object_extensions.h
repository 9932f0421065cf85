#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace Engine {
class UiRect;
}

namespace Tarnic::Extensions {

namespace SceneObjectExtensions {

/// A snapshot of the direct children, in order.
[[nodiscard]] std::vector<Ref<SceneObject>> GetChildren(const SceneObject& object);
/// Null for an object that is not part of the UI.
[[nodiscard]] UiRect* GetUiRect(const SceneObject& object);
/// The names from the root down to the object.
[[nodiscard]] std::string GetHierarchyName(const SceneObject& object, std::string_view separator = "/");

/// Templates are functions and not objects, so every live object is part of a scene.
[[nodiscard]] inline bool IsSceneObject(const Ref<SceneObject>& object) { return static_cast<bool>(object); }
[[nodiscard]] inline bool IsDestroyed(const Ref<SceneObject>& object) { return !object; }

/// The object's layer too.
void SetLayerToAllChildren(SceneObject& object, int layerNumber);
/// Does nothing to a destroyed object.
void SetActiveIfNeeded(const Ref<SceneObject>& object, bool isActive);

}  // namespace SceneObjectExtensions

namespace SceneObjectUtils {

template <class T>
[[nodiscard]] bool HasComponent(const SceneObject& object) {
  return object.Get<T>() != nullptr;
}

template <class T>
[[nodiscard]] bool HasComponent(const Component& sibling) {
  return HasComponent<T>(sibling.Object());
}

}  // namespace SceneObjectUtils
}  // namespace Tarnic::Extensions
