/*
 * Runs callbacks from coroutines after a condition or a delay, and forwards lookup and destruction
 * to the engine.
 */
#include "framework/components/component_extensions.h"

#include "engine/ui/ui_rect.h"

namespace Kelvo::Tools::Extensions::ComponentExtensions {

// The callables are taken by value, so the coroutine's frame keeps them alive after the caller has
// returned.
Routine Wait(OwnedBy, std::function<bool()> condition, std::function<void()> action) {
  while (!condition()) co_await NextFrame();
  action();
}

Routine ExecuteWithDelay(OwnedBy, float delay, std::function<void()> action, bool usesRealTime) {
  if (delay > 0) co_await (usesRealTime ? RealSeconds(delay) : GameSeconds(delay));
  action();
}

UiRect* GetUiRect(const Component& component) { return component.Object().Get<UiRect>(); }

void ForceDestroy(SceneObject& object) { object.Destroy(); }
void ForceDestroy(Component& component) { component.DestroyComponent(); }

}  // namespace Kelvo::Tools::Extensions::ComponentExtensions
