#pragma once

#include <fmt/format.h>

#include "engine/ui/canvas.h"
#include "engine/ui/visuals/ui_image.h"
#include "support/engine/engine_test.h"

namespace Engine {

/// A canvas whose units are pixels, and plain rects to put on it.
class UiTest : public Testing::EngineTest, public Owner {
 protected:
  /// `area` is measured from the parent's bottom left corner.
  static UiRect& AddRect(const Component& parent, const Rect& area, const std::string& name = "Rect") {
    UiRect& rect = UiRect::Create(name, parent.Object());
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetOffsets(area.min, area.max);
    return rect;
  }

  /// A `T` on an image that takes touches.
  template <class T>
  static T& AddTouchable(const Component& parent, const Rect& area, const std::string& name = "Touchable") {
    SceneObject& object = AddRect(parent, area, name).Object();
    object.Add<UiImage>().SetRaycastTarget(true);
    return object.GetOrAdd<T>();
  }

  Canvas& canvas = Canvas::Create("Canvas");
};

MATCHER_P4(Covers, left, bottom, right, top, "") {
  const Rect bounds = arg->ScreenBounds();
  *result_listener << fmt::format("covers {} {} {} {}", bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y);
  return glm::distance(Vec4(bounds.min, bounds.max), Vec4(left, bottom, right, top)) < 0.05f;
}

}  // namespace Engine
