/*
 * Keeps a vector in step with the template copies made under the container, so that list order and
 * sibling order agree.
 */
#include "presentation/lists/scroll_list.h"

#include "framework/logging/tarn_log.h"

namespace Tarnic::UI {
namespace {

bool CheckIndex(int index, int limit) {
  if (index >= 0 && index < limit) return true;
  TarnLog::Error("Index out of bounds");
  return false;
}

}  // namespace

Ref<SceneObject> ScrollList::AddElementAt(int index) {
  // The limit is one more than for a look-up, since adding at Count() appends: with three
  // elements, 3 is allowed and 4 is not.
  if (!CheckIndex(index, Count() + 1)) return nullptr;

  SceneObject& element = Instantiate(_template, "Element", &*_container);
  // Not the index itself: elements that were removed in this frame are still among the children.
  if (index < Count() && _elements[index]) element.SetSiblingIndex(_elements[index]->SiblingIndex());
  _elements.emplace(_elements.begin() + index, element);
  return element;
}

Ref<SceneObject> ScrollList::GetElementAt(int index) const {
  return CheckIndex(index, Count()) ? _elements[index] : nullptr;
}

void ScrollList::RemoveElement(const Ref<SceneObject>& element) {
  if (!element) return;
  std::erase(_elements, element);
  element->Destroy();
}

void ScrollList::Clear() {
  // The vector is emptied first, so RemoveElement does not erase from the sequence being walked.
  for (const Ref<SceneObject>& element : std::exchange(_elements, {})) RemoveElement(element);
}

}  // namespace Tarnic::UI
