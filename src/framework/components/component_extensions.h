#pragma once

#include <functional>

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Engine {
class UiRect;
}

/// Helpers for components. Their routines end when the owner is destroyed or its object is deactivated.
namespace Kelvo::Tools::Extensions::ComponentExtensions {

/// Calls `action` as soon as `condition` holds, which is checked inside this call and then once a frame.
Routine Wait(OwnedBy owner, std::function<bool()> condition, std::function<void()> action);

/// Calls `action` after `delay` game or real seconds; without a delay, inside this call.
Routine ExecuteWithDelay(OwnedBy owner, float delay, std::function<void()> action, bool usesRealTime = false);

[[nodiscard]] inline bool IsDestroyed(const Ref<Component>& component) { return !component; }

/// Null for a component that is not part of the UI.
[[nodiscard]] UiRect* GetUiRect(const Component& component);

/// Destroys an object, or one component, at the end of the frame.
void ForceDestroy(SceneObject& object);
void ForceDestroy(Component& component);

}  // namespace Kelvo::Tools::Extensions::ComponentExtensions

namespace Tarnic::Extensions {
namespace ComponentHelpers = Kelvo::Tools::Extensions::ComponentExtensions;
}

namespace Vantoly {
namespace ComponentExtensions = Kelvo::Tools::Extensions::ComponentExtensions;
}
