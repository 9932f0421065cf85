#pragma once

#include <optional>

#include "engine/navigation/nav_path.h"
#include "engine/scene/component.h"

namespace Engine {

/// Walks its object over the navigation mesh in game time, facing (+z) the way it goes. Agents pass through each other.
/// Disabling it drops its destination; it starts from wherever its object is when it gets the next.
class NavAgent final : public Component {
 public:
  /// Heads for the walkable point nearest to `destination`. It keeps to its old path until the new one is found.
  /// Setting the destination that it already has costs nothing.
  void SetDestination(Vec3 destination) {
    if (_destination != destination) Redirect(destination);
  }
  [[nodiscard]] const std::optional<Vec3>& Destination() const { return _destination; }
  /// Puts it there at once, standing still and without a destination.
  void Teleport(Vec3 position);

  /// Its object's position, found without bringing the object's matrix up to date, which is dear for a whole crowd.
  [[nodiscard]] Vec3 Position() const;
  /// Of the last path found; `Complete` while it has none.
  [[nodiscard]] PathStatus GetPathStatus() const { return _path.status; }
  [[nodiscard]] bool IsPathPending() const { return _isPathPending; }
  /// Along the path that it is on.
  [[nodiscard]] float RemainingDistance() const { return _remainingDistance; }
  [[nodiscard]] Vec3 Velocity() const { return _heading * _currentSpeed; }

  /// Top speed, in units a second.
  float speed = 3.5f;
  float acceleration = 12;
  /// Degrees a second.
  float turnSpeed = 540;
  /// Whether it slows down before its destination instead of stopping dead.
  bool autoBraking = true;
  /// Whether it turns its object.
  bool updatesRotation = true;
  /// Each path passes its corners at a distance of its own, up to this and never off the mesh, so that a crowd fills
  /// the width of a street. With 0 every agent takes the shortest line.
  float spread = 0;

 private:
  friend class Navigation;

  void OnEnable() override;
  void OnDisable() override;

  void Redirect(Vec3 destination);
  void RequestPath();
  void Halt();
  void Follow(NavPath path);
  void Walk(float seconds);
  void Turn(float seconds);

  std::optional<Vec3> _destination;
  NavPath _path;
  size_t _nextCorner = 0;
  float _remainingDistance = 0;
  float _currentSpeed = 0;
  Vec3 _heading{0, 0, 1};
  bool _isPathPending = false;
};

}  // namespace Engine
