#pragma once

#include <array>

#include "engine/geometry/mesh.h"

namespace Engine {

/// The colours that one drawn copy of a model gives its tint slots; white until set. `Tint::None` stands for the
/// surfaces that have no slot.
class Tints {
 public:
  [[nodiscard]] Color& operator[](Tint slot) { return _colors[static_cast<size_t>(slot)]; }
  [[nodiscard]] Color operator[](Tint slot) const { return _colors[static_cast<size_t>(slot)]; }

 private:
  std::array<Color, kTintCount> _colors;
};

}  // namespace Engine
