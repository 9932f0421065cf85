/*
 * Forces an immediate layout of a UI rect, on its own or after a change of text.
 */
#include "framework/components/transform_extensions.h"

#include "engine/ui/ui_rect.h"

namespace Vantoly::TransformExtensions {

void RefreshAutoResizableContent(const SceneObject& object, bool resizeParent) {
  // A root has no parent, so `target` may be null here.
  const SceneObject* target = resizeParent ? object.Parent() : &object;
  if (UiRect* rect = target ? target->Get<UiRect>() : nullptr) rect->RebuildLayout();
}

void SetTextAndResize(Label& label, const std::string& text, bool resizeParent) {
  // An unchanged text skips the layout as well.
  if (label.Text() == text) return;
  label.SetText(text);
  RefreshAutoResizableContent(label.Object(), resizeParent);
}

}  // namespace Vantoly::TransformExtensions
