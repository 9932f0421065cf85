#pragma once

#include <optional>
#include <vector>

#include "engine/ui/visuals/graphic.h"

namespace Engine {

/// The raycast targets at the screen point, topmost first. Clipping and canvas groups count.
[[nodiscard]] std::vector<Ref<Graphic>> RaycastUi(Vec2 screenPoint);

/// Whether any raycast target is at the screen point.
[[nodiscard]] bool IsOverUi(Vec2 screenPoint);

/// An object that takes taps, and a screen point at which a tap reaches it.
struct TapTarget {
  Ref<SceneObject> object;
  Vec2 point{0, 0};
};

/// Whether every enabled pointer handler of the object would take a tap now, anywhere on it or at that screen point: a
/// control has the last word over the plain handlers beside it.
[[nodiscard]] bool AcceptsTaps(const SceneObject& object, std::optional<Vec2> screenPoint = std::nullopt);

/// A point at which a player could tap the object now; none when it is covered, hidden, off screen or disabled.
[[nodiscard]] std::optional<Vec2> FindTapPoint(const SceneObject& object);

/// Every UI object that a player could tap now, topmost first.
[[nodiscard]] std::vector<TapTarget> FindTapTargets();

}  // namespace Engine
