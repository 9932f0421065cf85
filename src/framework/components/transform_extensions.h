#pragma once

#include <string>

#include "engine/ui/visuals/label.h"
#include "framework/components/scene_object_extensions.h"

/// For UI whose size follows its content, and is needed before the frame's layout pass.
namespace Vantoly::TransformExtensions {

using SceneObjectExtensions::GetChildren;

/// Lays out the object's rect, or its parent's, at once. Does nothing where there is no rect.
void RefreshAutoResizableContent(const SceneObject& object, bool resizeParent = false);

/// Sets the text and refreshes as above, unless the label already shows it.
void SetTextAndResize(Label& label, const std::string& text, bool resizeParent = false);

}  // namespace Vantoly::TransformExtensions
