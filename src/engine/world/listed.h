#pragma once

#include <vector>

#include "engine/core/slot.h"
#include "engine/scene/component.h"
#include "engine/scene/live_list.h"

namespace Engine {

/// The base of a component `T` whose active and enabled instances can be listed without walking the scenes.
template <class T>
class Listed : public Component {
 public:
  /// In the order they were enabled. Enabling or disabling a `T` changes the list.
  [[nodiscard]] static const std::vector<T*>& All() { return Slot<LiveList<T>>().All(); }

 protected:
  void OnEnable() override { Slot<LiveList<T>>().Add(static_cast<T&>(*this)); }
  void OnDisable() override { Slot<LiveList<T>>().Remove(static_cast<T&>(*this)); }
};

}  // namespace Engine
