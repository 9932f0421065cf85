#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/visuals/ui_image.h"
#include "framework/prelude.h"

namespace Vantoly {

/// A hole in the screen's input: while it is focused, the blocks around it take every touch. The animator on its
/// object gets the triggers "Focus" and "Unfocus". Its points are in the UI's world, which is screen pixels.
class Spotlight final : public Component {
 public:
  void FocusOnTarget(SceneObject& target);
  void FocusOnWorldPoint(Vec3 point);
  void FocusOnRect(const UiRect& rect);
  void Unfocus(bool removeTarget);

  std::vector<Ref<UiImage>> blocks;

 private:
  void OnCreate() override { SetBlocking(false); }
  void LateUpdate() override;

  void SetBlocking(bool isBlocking);

  Ref<SceneObject> _target;
};

}  // namespace Vantoly
