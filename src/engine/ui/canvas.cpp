/*
 * Keeps a root canvas the size of the screen by scaling its object and sizing its rect to match.
 * The screen last fitted is remembered, so the call made every frame costs little; whatever else
 * affects the fit must go through Refit(), which forgets it.
 */
#include "engine/ui/canvas.h"

#include "engine/core/slot.h"
#include "engine/platform/platform.h"
#include "engine/ui/ui_system.h"

namespace Engine {

Canvas& Canvas::Create(std::string name, int sortOrder) {
  SceneObject& object = SceneObject::Create(std::move(name));
  object.Add<UiRect>();
  auto& canvas = object.Add<Canvas>();
  canvas.SetSortOrder(sortOrder);
  canvas.Refit();
  return canvas;
}

void Canvas::SetReferenceSize(Vec2 size, float leastScale) {
  _referenceSize = size;
  _leastScale = leastScale;
  Refit();
}

float Canvas::ScaleFactor() const {
  const Canvas* root = RootOf(GetRect());
  return root ? root->_scaleFactor : _scaleFactor;
}

Canvas* Canvas::RootOf(const UiRect& rect) {
  Canvas* root = nullptr;
  // Walks on to the top instead of stopping at the first canvas, so the last one found is the
  // outermost.
  for (const SceneObject* object = &rect.Object(); object; object = object->Parent()) {
    if (auto* canvas = object->Get<Canvas>()) root = canvas;
  }
  return root;
}

void Canvas::FitScreen() {
  const Vec2 screen = glm::max(GetPlatform().Screen().size, 1);
  if (std::exchange(_fittedScreen, screen) == screen) return;
  UiRect& rect = GetRect();
  if (RootOf(rect) != this) return;

  const Vec2 ratios = screen / _referenceSize.value_or(screen);
  // A screen of 2000 by 1000 with a reference of 1000 by 800 gives ratios of 2 and 1.25; the scale
  // is 1.25 and the rect 1600 by 800.
  _scaleFactor = std::max(std::min(ratios.x, ratios.y), _leastScale);
  Object().SetLocalScale(Vec3(_scaleFactor));
  rect.SetSize(screen / _scaleFactor);
  rect.SetAnchoredPosition(screen * rect.Pivot());
}

void Canvas::OnEnable() {
  Slot<UiSystem>().Add(*this);
  Refit();
}

void Canvas::OnDisable() { Slot<UiSystem>().Remove(*this); }

void Canvas::Refit() {
  _fittedScreen.reset();
  FitScreen();
}

}  // namespace Engine
