/*
 * Reads and changes the scene hierarchy, mostly by following parents or children recursively.
 */
#include "framework/components/scene_object_extensions.h"

#include "engine/ui/ui_rect.h"

namespace Tarnic::Extensions::SceneObjectExtensions {

std::vector<Ref<SceneObject>> GetChildren(const SceneObject& object) {
  return {object.Children().begin(), object.Children().end()};
}

UiRect* GetUiRect(const SceneObject& object) { return object.Get<UiRect>(); }

// Recurses to the root first and appends on the way back: C under B under the root A gives
// "A/B/C". A root gives its bare name, without a separator.
std::string GetHierarchyName(const SceneObject& object, std::string_view separator) {
  if (!object.Parent()) return object.Name();
  return GetHierarchyName(*object.Parent(), separator).append(separator).append(object.Name());
}

// Reaches the whole subtree, not just the direct children.
void SetLayerToAllChildren(SceneObject& object, int layerNumber) {
  object.SetLayer(layerNumber);
  for (SceneObject* child : object.Children()) SetLayerToAllChildren(*child, layerNumber);
}

void SetActiveIfNeeded(const Ref<SceneObject>& object, bool isActive) {
  if (object && object->IsActiveSelf() != isActive) object->SetActive(isActive);
}

}  // namespace Tarnic::Extensions::SceneObjectExtensions
