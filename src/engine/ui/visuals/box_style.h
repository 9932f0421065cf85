#pragma once

#include "engine/core/math.h"

namespace Engine {

/// A rounded box, drawn smooth at any scale with no bitmap. Lengths are in canvas units.
struct BoxStyle {
  /// A radius that makes a pill or a circle of any box.
  static constexpr float kRound = 10000;

  float radius = 0;
  /// The face shades from `top` to `bottom`.
  Color top{1, 1, 1, 1};
  Color bottom = top;
  float border = 0;
  Color borderColor{0, 0, 0, 1};
  /// How much thicker the border is along the bottom, which makes the box look raised.
  float lip = 0;
  /// How much of the lip is pushed in; the face moves down by as much.
  float sink = 0;
  /// Opacity of a white sheen on the upper part of the face.
  float gloss = 0;
  /// Above 0, a soft shadow of this reach lies under the box.
  float shadow = 0;
  Color shadowColor{0, 0, 0, 0.25f};

  bool operator==(const BoxStyle&) const = default;
};

}  // namespace Engine
