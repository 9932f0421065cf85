/*
 * Walks a scene object along the corners of a path. `Redirect` stores a destination and queues the
 * agent with `Navigation`, `Follow` takes a path and measures it, and each `Walk` advances by the
 * elapsed seconds and lets `Turn` face the direction of travel. `Halt` drops the request,
 * destination, speed and path together.
 */
#include "engine/navigation/nav_agent.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/slot.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// A shorter leg has no direction worth facing.
constexpr float kShortestLeg = 1e-3f;

// Zero along +z and a quarter turn along +x; height plays no part.
float YawOf(Vec3 direction) { return std::atan2(direction.x, direction.z); }

}  // namespace

void NavAgent::Teleport(Vec3 position) {
  Halt();
  Object().SetPosition(position);
}

Vec3 NavAgent::Position() const {
  const Vec3 local = Object().LocalPosition();
  if (!Object().Parent()) return local;
  const Mat4& toWorld = Object().Parent()->LocalToWorld();
  return toWorld[0] * local.x + toWorld[1] * local.y + toWorld[2] * local.z + toWorld[3];
}

void NavAgent::OnEnable() {
  // A `Redirect` made while disabled only stored its destination, so its path is requested here.
  Slot<Navigation>().agents.Add(*this);
  RequestPath();
}

void NavAgent::OnDisable() {
  Halt();
  Slot<Navigation>().agents.Remove(*this);
}

void NavAgent::Redirect(Vec3 destination) {
  _destination = destination;
  RequestPath();
}

void NavAgent::RequestPath() {
  // The flag is set last, once a request is sure to be queued. While one waits, a new destination
  // replaces the old without a second place in the queue.
  if (!_destination || !IsActiveAndEnabled() || std::exchange(_isPathPending, true)) return;
  Slot<Navigation>().Enqueue(*this);
}

void NavAgent::Halt() {
  if (std::exchange(_isPathPending, false)) Slot<Navigation>().Withdraw(*this);
  _destination.reset();
  _currentSpeed = 0;
  Follow({});
}

void NavAgent::Follow(NavPath path) {
  _path = std::move(path);
  _nextCorner = 0;
  _remainingDistance = 0;
  Vec3 from = Position();
  // The exchange yields the previous corner: from the origin, corners (0,0,3) and (4,0,3) give 3 +
  // 4 = 7.
  for (const Vec3& corner : _path.corners) _remainingDistance += glm::distance(std::exchange(from, corner), corner);
}

void NavAgent::Walk(float seconds) {
  if (_nextCorner == _path.corners.size()) {
    _currentSpeed = 0;
    return;
  }
  _currentSpeed = std::min(speed, _currentSpeed + acceleration * seconds);
  if (autoBraking) {
    // The speed from which this deceleration stops within the distance left: 4 for an acceleration
    // of 8 and a distance of 1. The lower bound keeps it above zero, so the agent does not stall
    // before the last corner.
    const float stoppableSpeed = std::sqrt(2 * acceleration * std::max(_remainingDistance, kShortestLeg));
    _currentSpeed = std::min(_currentSpeed, stoppableSpeed);
  }

  float stride = _currentSpeed * seconds;
  _remainingDistance = std::max(0.0f, _remainingDistance - stride);
  Vec3 position = Position();
  // One stride may pass several corners: with 5 to go and legs of 3 and 4, it passes the first and
  // covers half of the second.
  for (; _nextCorner < _path.corners.size(); ++_nextCorner) {
    const Vec3 leg = _path.corners[_nextCorner] - position;
    const float length = glm::length(leg);
    if (length > kShortestLeg) _heading = leg / length;
    if (length > stride) {
      position += leg * (stride / length);
      break;
    }
    position = _path.corners[_nextCorner];
    stride -= length;
  }
  if (_nextCorner == _path.corners.size()) _remainingDistance = 0;

  Object().SetPosition(position);
  if (updatesRotation) Turn(seconds);
}

void NavAgent::Turn(float seconds) {
  constexpr float kAligned = 0.99999f;
  const Vec3 forward = Object().Forward();
  if (glm::dot(forward, _heading) > kAligned) return;

  const float yaw = YawOf(forward);
  const float most = glm::radians(turnSpeed) * seconds;
  // The remainder picks the shorter way round: from 170 to -170 degrees, -340 becomes 20.
  const float turn = std::clamp(std::remainder(YawOf(_heading) - yaw, 2 * std::numbers::pi_v<float>), -most, most);
  // Built from yaw alone, so any pitch or roll is lost.
  Object().SetRotation(glm::angleAxis(yaw + turn, Vec3(0, 1, 0)));
}

}  // namespace Engine
