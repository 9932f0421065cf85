#pragma once

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/pointer_handler.h"

namespace Engine {

/// The nearest object, from `object` up to its canvas, with an enabled component that is a `Handler`, or null.
template <class Handler>
[[nodiscard]] SceneObject* FindHandlingObject(SceneObject* object) {
  for (; object; object = object->Get<Canvas>() ? nullptr : object->Parent()) {
    for (const auto& component : object->Components()) {
      if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return object;
    }
  }
  return nullptr;
}

/// Whether UI went by itself from under the mouse so lately, and from where it presses now, that the press was aimed at
/// it, not at what it uncovered.
[[nodiscard]] bool HasUiJustLeftPointer();

/// Turns what the finger does into presses, clicks and drags of the UI under it, and what the mouse passes over into
/// the hover of a control and the shape of the cursor.
class PointerRouter {
 public:
  void Route(const Input& input);

 private:
  void Press();
  void Move();
  void Release(bool mayClick);
  void Hover(const Input& input);

  PointerEvent _event;
  Ref<SceneObject> _hovered;
  Ref<SceneObject> _pressed;
  Ref<SceneObject> _draggable;
  bool _isDragging = false;
};

}  // namespace Engine
