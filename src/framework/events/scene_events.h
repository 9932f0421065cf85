#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace Kelvo::Tools::Extensions {

/// An event with one argument that a component offers for its scene's builder to wire.
template <class T>
struct SceneEvent : Signal<const T&> {
  void Invoke(const T& argument) const { this->Raise(argument); }
};

using StringEvent = SceneEvent<std::string>;
using BoolEvent = SceneEvent<bool>;
using IntEvent = SceneEvent<int>;
using FloatEvent = SceneEvent<float>;
using DoubleEvent = SceneEvent<double>;
using Vector2Event = SceneEvent<Vec2>;
using Vector3Event = SceneEvent<Vec3>;
using Vector4Event = SceneEvent<Vec4>;
using SceneObjectEvent = SceneEvent<Ref<SceneObject>>;
using ComponentEvent = SceneEvent<Ref<Component>>;

using ListStringEvent = SceneEvent<std::vector<std::string>>;
using ListBoolEvent = SceneEvent<std::vector<bool>>;
using ListIntEvent = SceneEvent<std::vector<int>>;
using ListFloatEvent = SceneEvent<std::vector<float>>;
using ListDoubleEvent = SceneEvent<std::vector<double>>;
using ListVector2Event = SceneEvent<std::vector<Vec2>>;
using ListVector3Event = SceneEvent<std::vector<Vec3>>;
using ListVector4Event = SceneEvent<std::vector<Vec4>>;
using ListSceneObjectEvent = SceneEvent<std::vector<Ref<SceneObject>>>;
using ListComponentEvent = SceneEvent<std::vector<Ref<Component>>>;

}  // namespace Kelvo::Tools::Extensions
