#pragma once

#include <functional>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/world/listed.h"

namespace Engine {

/// A box, in its object's space, that the pointer can press. It hears presses through the UI too: whether those count
/// is for its listener to decide.
class Collider final : public Listed<Collider> {
 public:
  Collider(Vec3 center, Vec3 size) : _center(center), _size(size) {}

  /// The collider that a press at that pixel would reach, or null.
  [[nodiscard]] static Collider* At(Vec2 pixel);

  void SetBox(Vec3 center, Vec3 size);
  /// Where colliders overlap on the screen the highest priority wins, and among equals the nearest.
  void SetPriority(int priority) { _priority = priority; }

  /// A pixel on the screen at which a press reaches this collider, its middle if possible, and that `isFree` accepts.
  [[nodiscard]] std::optional<Vec2> FindTapPoint(const std::function<bool(Vec2)>& isFree = {}) const;

  /// The pointer went down on it.
  Signal<> pressed;
  /// The pointer that went down on it came up on it.
  Signal<> released;

 protected:
  void OnCreate() override;

 private:
  /// How far along the line it is first met; the line has no start, so that may be negative.
  [[nodiscard]] std::optional<float> HitDistance(Vec3 point, Vec3 direction) const;

  Vec3 _center;
  Vec3 _size;
  int _priority = 0;
};

}  // namespace Engine
