#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/log.h"

namespace Engine {

/// The components of one kind that a part of the engine steps. Each adds itself when enabled and removes itself when
/// disabled, which may happen in the middle of a pass.
template <class T>
class LiveList {
 public:
  void Add(T& component) { _components.push_back(&component); }
  void Remove(T& component) { std::ranges::replace(_components, &component, nullptr); }

  /// Visits, in the order they were added, those that were listed when the pass began. An exception is logged.
  template <class Visit>
  void ForEach(Visit visit) {
    std::erase(_components, nullptr);
    for (size_t i = 0, count = _components.size(); i < count; ++i) {
      if (T* component = _components[i]) Guarded([&] { visit(*component); });
    }
  }

 private:
  std::vector<T*> _components;
};

}  // namespace Engine
