#pragma once

#include <utility>
#include <vector>

#include "engine/scene/templates.h"
#include "framework/prelude.h"

namespace Tarnic::UI {

/// A plain list, beside a scroll view, with one element for each entry. For long lists see `RecyclingScrollList`.
class ScrollList final : public Component {
 public:
  ScrollList(Template elementTemplate, SceneObject& container)
      : _template(std::move(elementTemplate)), _container(container) {}

  [[nodiscard]] int Count() const { return static_cast<int>(_elements.size()); }

  // An index out of bounds logs an error, changes nothing and gives null.
  Ref<SceneObject> AddElement() { return AddElementAt(Count()); }
  Ref<SceneObject> AddElementAt(int index);
  [[nodiscard]] Ref<SceneObject> GetElementAt(int index) const;
  void RemoveElementAt(int index) { RemoveElement(GetElementAt(index)); }
  /// Destroys it even when it is not in the list.
  void RemoveElement(const Ref<SceneObject>& element);
  void Clear();

  // The same, answering a component of the element.
  template <class T>
  Ref<T> AddElement() {
    return ComponentOf<T>(AddElement());
  }
  template <class T>
  Ref<T> AddElementAt(int index) {
    return ComponentOf<T>(AddElementAt(index));
  }
  template <class T>
  [[nodiscard]] Ref<T> GetElementAt(int index) const {
    return ComponentOf<T>(GetElementAt(index));
  }

 private:
  template <class T>
  static Ref<T> ComponentOf(const Ref<SceneObject>& element) {
    return element ? element->Get<T>() : nullptr;
  }

  Template _template;
  Ref<SceneObject> _container;
  std::vector<Ref<SceneObject>> _elements;
};

}  // namespace Tarnic::UI
