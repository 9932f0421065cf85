#pragma once

#include "framework/prelude.h"

namespace Tarnic::Haptics {

enum class HapticFeedbackType {
  SelectionChange = 0,
  ImpactLight = 1,
  ImpactMedium = 2,
  ImpactHeavy = 3,
  Success = 4,
  Warning = 5,
  Failure = 6,
  None = 7,
};

/// Where the game asks for haptic effects. This platform has no feedback generators, so the device stays still.
namespace HapticFeedbackHandler {

void Trigger(HapticFeedbackType feedbackHapticType);
/// Obtains the device's vibrator, once.
void Init();
[[nodiscard]] bool FeedbackGeneratorsSetUp();
[[nodiscard]] constexpr bool IsSupportedForPlateform() { return false; }

}  // namespace HapticFeedbackHandler
}  // namespace Tarnic::Haptics

namespace Vantoly {
using Tarnic::Haptics::HapticFeedbackType;
namespace HapticFeedbackHandler = Tarnic::Haptics::HapticFeedbackHandler;
}  // namespace Vantoly
