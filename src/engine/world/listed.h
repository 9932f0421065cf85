#pragma once

#include <vector>

#include "engine/core/slot.h"
#include "engine/scene/component.h"

namespace Engine {

/// The base of a component `T` whose active and enabled instances can be listed without walking the scenes.
template <class T>
class Listed : public Component {
 public:
  /// In no particular order. Enabling or disabling a `T` changes the list.
  [[nodiscard]] static const std::vector<T*>& All() { return Slot<List>().items; }

 protected:
  void OnEnable() override {
    std::vector<T*>& items = Slot<List>().items;
    _place = items.size();
    items.push_back(static_cast<T*>(this));
  }

  void OnDisable() override {
    std::vector<T*>& items = Slot<List>().items;
    items[_place] = items.back();
    static_cast<Listed*>(items[_place])->_place = _place;
    items.pop_back();
  }

 private:
  struct List {
    std::vector<T*> items;
  };

  size_t _place = 0;
};

}  // namespace Engine
