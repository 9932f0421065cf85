#pragma once

#include <functional>

#include "framework/easing/easings.h"
#include "framework/prelude.h"

namespace Tarnic::Tools::Extensions::ValueExtension {

/// Reports a value on its way from `start` to `target` over `duration` real seconds, once a frame from the next one on.
/// The last report is exactly `target`, and `finishAction` follows it. It stops early only when `owner`, if there is
/// one, is gone. Needs the `MainThreadExecutor` service.
void IncrementTo(const Owner* owner, float start, float target, float duration, std::function<void(float)> stepAction,
                 std::function<void()> finishAction = {}, EasingFunctions easing = EasingFunctions::LINEAR);

}  // namespace Tarnic::Tools::Extensions::ValueExtension

namespace Vantoly {
namespace ValueExtension = Tarnic::Tools::Extensions::ValueExtension;
}
