#pragma once

namespace Engine {

/// How a motion spends its time. "In" starts slowly, "Out" ends slowly; "Back" and "Elastic" overshoot.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
};

/// How far along a motion is after `progress` (0 to 1) of its time. Exactly 0 at the start and 1 at the end.
[[nodiscard]] float Eased(Ease ease, float progress);

}  // namespace Engine
