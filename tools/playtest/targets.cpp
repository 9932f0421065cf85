/*
 * Works out what a tap could reach right now, from the interface's widgets and the world's
 * colliders. Nothing is cached, so each call reflects the current frame.
 */
#include "playtest/targets.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/events/raycast.h"
#include "engine/world/collider.h"

namespace Playtest {
namespace {

using namespace Engine;

// Pixels under the interface are refused, so a partly covered object still counts if a free point
// is found.
std::optional<Vec2> FindUncoveredPoint(const Collider& collider) {
  return collider.FindTapPoint([](Vec2 pixel) { return !IsOverUi(pixel); });
}

}  // namespace

std::vector<Target> FindTargets() {
  std::vector<Target> targets;
  for (const TapTarget& widget : FindTapTargets()) targets.push_back({widget.object->Name(), widget.point});
  for (const Collider* collider : Collider::All()) {
    if (const auto point = FindUncoveredPoint(*collider)) targets.push_back({collider->Object().Name(), *point});
  }
  return targets;
}

// A widget wins over a world object of the same name.
std::optional<Vec2> FindTarget(std::string_view name) {
  for (const TapTarget& widget : FindTapTargets()) {
    if (widget.object->Name() == name) return widget.point;
  }
  for (const Collider* collider : Collider::All()) {
    if (collider->Object().Name() != name) continue;
    // A covered object does not end the search, since another of that name may be free.
    if (const auto point = FindUncoveredPoint(*collider)) return point;
  }
  return std::nullopt;
}

}  // namespace Playtest
