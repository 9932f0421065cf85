/*
 * Finds children, sets parts of a transform and does small vector sums. The setters with optional
 * coordinates all pass through Merged, which fills the gaps from the current value.
 */
#include "framework/components/transform_utils.h"

#include <cmath>

#include "engine/data/random.h"
#include "engine/ui/ui_rect.h"
#include "framework/components/scene_object_extensions.h"

namespace Tarnic::Extensions::TransformUtils {
namespace {

// Picks per component, taking `current` where `wanted` is NaN: (1, 2, 3) with (NaN, 5, NaN) gives
// (1, 5, 3).
Vec3 Merged(Vec3 current, Vec3 wanted) { return glm::mix(wanted, current, glm::isnan(wanted)); }

}  // namespace

void ForAllChildren(const SceneObject& object, const std::function<void(SceneObject&)>& action) {
  for (const Ref<SceneObject>& child : SceneObjectExtensions::GetChildren(object)) action(*child);
}

void DestroyAllChildren(const SceneObject& object) { ForAllChildren(object, &SceneObject::Destroy); }

SceneObject* FindChildWithName(SceneObject& object, std::string_view name) {
  if (object.Name() == name) return &object;
  const auto& children = object.Children();
  if (const auto direct = std::ranges::find(children, name, &SceneObject::Name); direct != children.end())
    return *direct;

  // Reached only when no direct child matches, so a direct child wins over a deeper match under an
  // earlier sibling. From here each child's whole subtree is searched before the next child's.
  for (SceneObject* child : children) {
    if (SceneObject* found = FindChildWithName(*child, name)) return found;
  }
  return nullptr;
}

std::vector<SceneObject*> FindChildrenWithName(SceneObject& object, std::string_view name) {
  std::vector<SceneObject*> found;
  if (object.Name() == name) found.push_back(&object);
  for (SceneObject* child : object.Children()) {
    std::ranges::copy(FindChildrenWithName(*child, name), std::back_inserter(found));
  }
  return found;
}

void SetPosition(SceneObject& object, float x, float y, float z) {
  object.SetPosition(Merged(object.Position(), {x, y, z}));
}

void SetLocalPosition(SceneObject& object, float x, float y, float z) {
  object.SetLocalPosition(Merged(object.LocalPosition(), {x, y, z}));
}

// Kept angles are read back from the current rotation, so they need not be the numbers an earlier
// call passed in.
void SetRotation(SceneObject& object, float x, float y, float z) {
  object.SetRotation(FromEuler(Merged(ToEuler(object.Rotation()), {x, y, z})));
}

void SetLocalRotation(SceneObject& object, float x, float y, float z) {
  object.SetLocalRotation(FromEuler(Merged(ToEuler(object.LocalRotation()), {x, y, z})));
}

void SetScale(SceneObject& object, float x, float y, float z) {
  object.SetLocalScale(Merged(object.LocalScale(), {x, y, z}));
}

void Reset(SceneObject& object) { object.SetPosition(Vec3(0)).SetRotation(Quat(1, 0, 0, 0)).SetLocalScale(Vec3(1)); }

// As the scale is the local one, the two may differ in world size if their parents are scaled
// differently.
void ApplyFrom(SceneObject& destination, const SceneObject& source) {
  destination.SetPosition(source.Position()).SetRotation(source.Rotation()).SetLocalScale(source.LocalScale());
}

float RescaleRatio(Vec2 size, Vec2 bounds, RESCALE_MODE fit) {
  // A size of 200 by 100 in bounds of 100 by 100 gives 0.5 and 1: FIT takes 0.5, COVER takes 1.
  const Vec2 ratios = bounds / size;
  return fit == RESCALE_MODE::COVER ? std::max(ratios.x, ratios.y) : std::min(ratios.x, ratios.y);
}

void Rescale(UiRect& rect, float width, float height, RESCALE_MODE fit) {
  const float ratio = RescaleRatio(rect.SizeDelta(), {width, height}, fit);
  // A zero side can make the ratio infinite or NaN, and the rect then stays as it is.
  if (std::isfinite(ratio)) rect.SetSizeDelta(rect.SizeDelta() * ratio);
}

Vec3 RandomPointInside(Vec3 size) {
  const auto across = [](float length) { return Random::Shared().Range(-length / 2, length / 2); };
  return {across(size.x), across(size.y), across(size.z)};
}

// Runs from -180 to 180, so (0, -1) gives -90 and not 270.
float ToAngle(Vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

}  // namespace Tarnic::Extensions::TransformUtils
