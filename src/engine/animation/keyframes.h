#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/math.h"

namespace Engine {

/// A value at a moment of an animation, and how it is approached from the key before.
template <class T>
struct Keyframe {
  float seconds;
  T value;
  Ease ease = Ease::InOutSine;
};

/// At least one key, in the order of time.
template <class T>
using Keyframes = std::vector<Keyframe<T>>;

/// The value at that moment; the first and last keys hold beyond the ends. A `bool` changes at its keys.
template <class T>
[[nodiscard]] T ValueAt(const Keyframes<T>& keys, float seconds) {
  const auto next = std::ranges::upper_bound(keys, seconds, {}, &Keyframe<T>::seconds);
  if (next == keys.begin()) return next->value;
  const Keyframe<T>& previous = *(next - 1);
  if constexpr (!std::is_same_v<T, bool>) {
    if (next != keys.end()) {
      const float progress = (seconds - previous.seconds) / (next->seconds - previous.seconds);
      return Lerp(previous.value, next->value, Eased(next->ease, progress));
    }
  }
  return previous.value;
}

}  // namespace Engine
