/*
 * Finds which box lies under a pixel by sending the main camera's line of sight through each
 * listed collider, and raises pressed and released from the pointer's input. The press is
 * remembered until the pointer comes up, and released follows only if At finds the same collider
 * again. FindTapPoint uses the same test the other way round, to find a pixel that reaches a given
 * collider.
 */
#include "engine/world/collider.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events/pointer_router.h"
#include "engine/world/camera.h"

namespace Engine {
namespace {

/// Hands the pointer's presses and releases to the colliders under it.
class ColliderPointer final : public Owner {
 public:
  ColliderPointer() { Runtime::Current().On(Phase::Input).Add(this, &ColliderPointer::Dispatch); }

 private:
  void Dispatch() {
    const Input& input = GetInput();
    if (input.WasPointerPressed()) {
      // A click aimed at a popup that has just gone is not one on the park that it uncovered.
      _pressed = HasUiJustLeftPointer() ? nullptr : Collider::At(input.PointerPosition());
      if (_pressed) _pressed->pressed.RaiseGuarded();
    } else if (input.WasPointerReleased()) {
      const Ref<Collider> pressed = std::exchange(_pressed, nullptr);
      // A cancelled pointer forgets the press without raising released.
      if (!pressed || input.WasPointerCancelled()) return;
      if (pressed == Collider::At(input.PointerPosition())) pressed->released.RaiseGuarded();
    }
  }

  Ref<Collider> _pressed;
};

}  // namespace

Collider* Collider::At(Vec2 pixel) {
  const Camera* camera = Camera::Main();
  if (!camera) return nullptr;
  const Vec3 point = camera->ScreenToWorld(pixel);
  const Vec3 direction = camera->Object().Forward();

  Collider* best = nullptr;
  std::pair<int, float> bestRank;
  for (Collider* collider : All()) {
    const std::optional<float> distance = collider->HitDistance(point, direction);
    if (!distance) continue;
    // Pairs compare priority first, and the distance is negated so that nearer ranks higher: (1,
    // -50) beats (0, -3), which beats (0, -8).
    const std::pair rank(collider->_priority, -*distance);
    if (!best || rank > bestRank) std::tie(best, bestRank) = std::pair(collider, rank);
  }
  return best;
}

void Collider::SetBox(Vec3 center, Vec3 size) {
  _center = center;
  _size = size;
}

std::optional<Vec2> Collider::FindTapPoint(const std::function<bool(Vec2)>& isFree) const {
  const Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Rect screen{{0, 0}, GetPlatform().Screen().size};

  // Zero comes first, so the box's middle is the first of 27 points tried. The others lie 0.35 of
  // the size away, inside the faces at 0.5.
  constexpr std::array kShifts{0.0f, 0.35f, -0.35f};
  for (const float y : kShifts) {
    for (const float x : kShifts) {
      for (const float z : kShifts) {
        // At() must return this collider, so a point covered by another one is passed over.
        const Vec2 pixel = camera->WorldToScreen(Object().ToWorld(_center + Vec3(x, y, z) * _size));
        if (screen.Contains(pixel) && At(pixel) == this && (!isFree || isFree(pixel))) return pixel;
      }
    }
  }
  return std::nullopt;
}

void Collider::OnCreate() { (void)Slot<ColliderPointer>(); }

std::optional<float> Collider::HitDistance(Vec3 point, Vec3 direction) const {
  // A matrix with no usable determinant has no inverse to work with.
  if (!std::isnormal(glm::determinant(Object().LocalToWorld()))) return std::nullopt;  // scaled to nothing
  const Mat4 toLocal = glm::inverse(Object().LocalToWorld());
  const Vec3 start = Vec3(toLocal * Vec4(point, 1)) - _center;
  // With w = 0 the direction ignores the object's position. It is not normalised again, so
  // distances stay in units of the given direction and can be compared between objects of
  // different scale.
  const Vec3 step = toLocal * Vec4(direction, 0);

  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float half = _size[axis] / 2;
    // The line runs parallel to these two faces: it misses if it starts outside them, otherwise
    // this axis sets no limit.
    if (step[axis] == 0) {
      if (std::abs(start[axis]) > half) return std::nullopt;
      continue;
    }
    // For a start of -10, a step of 2 and a half size of 1, the line is between the two faces from
    // 4.5 to 5.5.
    const float middle = -start[axis] / step[axis];
    enter = std::max(enter, middle - std::abs(half / step[axis]));
    leave = std::min(leave, middle + std::abs(half / step[axis]));
  }
  // The box is hit if the last entry over the axes comes no later than the first exit.
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace Engine
