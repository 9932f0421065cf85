#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/log.h"

namespace Engine {

/// The components of one kind that a part of the engine steps or draws. Each adds itself when enabled and removes
/// itself when disabled, which may happen in the middle of a pass.
template <class T>
class LiveList {
 public:
  void Add(T& component) { _components.push_back(&component); }
  void Remove(T& component) {
    const auto found = std::ranges::find(_components, &component);
    if (found == _components.end()) return;
    const auto place = found - _components.begin();
    _components.erase(found);
    if (place < _passNext) --_passNext;
    if (place < _passEnd) --_passEnd;
  }

  /// In the order they were added. For a look that adds and removes none.
  [[nodiscard]] const std::vector<T*>& All() const { return _components; }

  /// Visits, in the order they were added, those that were listed when the pass began. An exception is logged.
  template <class Visit>
  void ForEach(Visit visit) {
    _passEnd = std::ssize(_components);
    for (_passNext = 0; _passNext < _passEnd;) Guarded([&] { visit(*_components[_passNext++]); });
  }

 private:
  std::vector<T*> _components;
  std::ptrdiff_t _passNext = 0;
  std::ptrdiff_t _passEnd = 0;
};

}  // namespace Engine
