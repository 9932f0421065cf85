/*
 * Moves the hole to a target, point or rect, and switches its blocks together with the animator's
 * triggers.
 */
#include "game/tutorial/spotlight.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"

namespace Vantoly {

void Spotlight::FocusOnTarget(SceneObject& target) {
  _target = target;
  FocusOnWorldPoint(target.Position());
}

void Spotlight::FocusOnWorldPoint(Vec3 point) {
  Object().SetPosition(point);
  Object().Get<Animator>()->SetTrigger("Focus");
  SetBlocking(true);
}

void Spotlight::FocusOnRect(const UiRect& rect) {
  const Vec2 centre = rect.ScreenBounds().Center();
  Log::Info(std::to_string(rect.WorldCorners().size()));
  Log::Info(fmt::format("({:.2f}, {:.2f})", centre.x, centre.y));
  // The centre is in screen pixels, which are the UI's world units, so it can be passed on as a
  // point.
  FocusOnWorldPoint({centre, 0});
}

// Without removeTarget the hole goes on following its target, though its blocks no longer take
// touches.
void Spotlight::Unfocus(bool removeTarget) {
  Object().Get<Animator>()->SetTrigger("Unfocus");
  if (removeTarget) _target = nullptr;
  SetBlocking(false);
}

void Spotlight::LateUpdate() {
  if (_target) Object().SetPosition(_target->Position());
}

void Spotlight::SetBlocking(bool isBlocking) {
  for (const Ref<UiImage>& block : blocks) block->SetRaycastTarget(isBlocking);
}

}  // namespace Vantoly
