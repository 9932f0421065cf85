/*
 * Converts between world points and screen pixels for an orthographic view centred on the screen,
 * at one scale for both axes.
 */
#include "engine/world/camera.h"

#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float kSmallestSize = 0.01f;

Vec2 ScreenCenter() { return Vec2(GetPlatform().Screen().size) / 2.0f; }

}  // namespace

// The camera listed last wins.
Camera* Camera::Main() { return All().empty() ? nullptr : All().back(); }

// The floor keeps PixelsPerUnit from dividing by zero.
void Camera::SetOrthographicSize(float size) { _orthographicSize = std::max(size, kSmallestSize); }

Vec2 Camera::WorldToScreen(Vec3 point) const {
  const Vec3 seen = glm::conjugate(Object().Rotation()) * (point - Object().Position());
  return ScreenCenter() + Vec2(seen) * PixelsPerUnit();
}

Vec3 Camera::ScreenToWorld(Vec2 pixel, float depth) const {
  return Object().Position() + Object().Rotation() * Vec3((pixel - ScreenCenter()) / PixelsPerUnit(), depth);
}

Vec3 Camera::ScreenToGround(Vec2 pixel, float height) const {
  const Vec3 start = ScreenToWorld(pixel);
  const Vec3 forward = Object().Forward();
  // From a height of 10 with forward.y at -0.5, height 0 lies (0 - 10) / -0.5 = 20 units ahead.
  return start + forward * ((height - start.y) / forward.y);
}

WorldView Camera::View() const {
  return WorldView::Centered(Object().Rotation(), Object().Position(), PixelsPerUnit(), GetPlatform().Screen().size);
}

// A screen 1000 pixels high with size 5 gives 500 / 5 = 100 pixels per unit.
float Camera::PixelsPerUnit() const { return ScreenCenter().y / _orthographicSize; }

}  // namespace Engine
