#pragma once

#include <functional>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace Engine {
class UiRect;
}

namespace Tarnic::Extensions {

enum class RESCALE_MODE { FIT, COVER };

namespace TransformUtils {

/// For a coordinate or an angle: leave it as it is.
inline constexpr float kKeep = std::numeric_limits<float>::quiet_NaN();

/// Walks a snapshot of the direct children, so the action may add and move some.
void ForAllChildren(const SceneObject& object, const std::function<void(SceneObject&)>& action);
void DestroyAllChildren(const SceneObject& object);
/// The object itself, else a direct child, else the same search in each child; null when there is none.
[[nodiscard]] SceneObject* FindChildWithName(SceneObject& object, std::string_view name);
/// Depth first, the object itself included.
[[nodiscard]] std::vector<SceneObject*> FindChildrenWithName(SceneObject& object, std::string_view name);

void SetPosition(SceneObject& object, float x = kKeep, float y = kKeep, float z = kKeep);
void SetLocalPosition(SceneObject& object, float x = kKeep, float y = kKeep, float z = kKeep);
/// In degrees.
void SetRotation(SceneObject& object, float x = kKeep, float y = kKeep, float z = kKeep);
void SetLocalRotation(SceneObject& object, float x = kKeep, float y = kKeep, float z = kKeep);
void SetScale(SceneObject& object, float x = kKeep, float y = kKeep, float z = kKeep);
inline void SetScaleX(SceneObject& object, float value) { SetScale(object, value); }
inline void SetScaleY(SceneObject& object, float value) { SetScale(object, kKeep, value); }
inline void SetScaleZ(SceneObject& object, float value) { SetScale(object, kKeep, kKeep, value); }
inline void SetAllScale(SceneObject& object, float scale) { object.SetLocalScale(Vec3(scale)); }

/// To the world's origin, unturned and at a local scale of one.
void Reset(SceneObject& object);
/// Copies the world position, the world rotation and the local scale.
void ApplyFrom(SceneObject& destination, const SceneObject& source);

/// The factor by which `size` just fits into, or just covers, `bounds`.
[[nodiscard]] float RescaleRatio(Vec2 size, Vec2 bounds, RESCALE_MODE fit);
/// Scales the rect's size delta, keeping its shape.
void Rescale(UiRect& rect, float width, float height, RESCALE_MODE fit);

/// A point in the box of that size around the origin.
[[nodiscard]] Vec3 RandomPointInside(Vec3 size);
/// Euler angles in degrees, each from 0 up to 360.
[[nodiscard]] inline Vec3 ToVector(Quat rotation) { return ToEuler(rotation); }
[[nodiscard]] inline Quat ToQuaternion(Vec3 degrees) { return FromEuler(degrees); }
/// Degrees from the x axis towards the y axis.
[[nodiscard]] float ToAngle(Vec2 direction);
[[nodiscard]] inline Vec3 Clone(Vec3 vector) { return vector; }
[[nodiscard]] inline Vec2 Clone(Vec2 vector) { return vector; }
[[nodiscard]] inline Vec3 To3(Vec2 vector, float z = 0) { return {vector, z}; }
[[nodiscard]] inline Vec2 To2(Vec3 vector) { return {vector.x, vector.y}; }

}  // namespace TransformUtils
}  // namespace Tarnic::Extensions
