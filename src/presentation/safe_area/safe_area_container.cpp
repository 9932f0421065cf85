/*
 * Keeps a UI rect inside the screen's safe area by turning that area into anchors. Each frame
 * Update asks the subclass for the area, applies the minimum margins and the per-axis switches,
 * and bundles the result with the screen and canvas state. The anchors are written only when that
 * bundle differs from the last one applied.
 */
#include "presentation/safe_area/safe_area_container.h"

#include "engine/platform/platform.h"
#include "engine/ui/canvas.h"
#include "framework/logging/tarn_log.h"

namespace Tarnic::UI {
namespace {

template <class Vector>
bool IsNear(Vector left, Vector right) {
  // Compares squared lengths, so the vectors count as equal when less than 0.00001 apart.
  return glm::dot(left - right, left - right) < 1e-10f;
}

ASafeAreaContainer::Anchors ConvertSafeAreaToAnchor(const Rect& area, Vec2 screenSize) {
  // Anchors are fractions of the screen: on 1000 by 2000 pixels, an area from (0, 100) to (1000,
  // 1900) becomes (0, 0.05) to (1, 0.95).
  return {area.min / screenSize, area.max / screenSize};
}

// Dividing zero by a screen size of zero gives NaN, which must not reach the rect.
bool IsValid(Vec2 anchor) { return !glm::any(glm::isnan(anchor)); }

}  // namespace

RectOffset ASafeAreaContainer::GetSafeAreaOffset() const {
  const Rect area = _last ? _last->safeArea : Rect{{0, 0}, {0, 0}};
  // The origin is at the bottom left, so min.y is the bottom margin. Fractions of a pixel are cut
  // off.
  const glm::ivec2 before(area.min);
  const glm::ivec2 after(Vec2(GetPlatform().Screen().size) - area.max);
  return {.left = before.x, .right = after.x, .top = after.y, .bottom = before.y};
}

bool ASafeAreaContainer::GetTargetAndRootCanvas() {
  if (_rootCanvasRect) return true;
  if (const Canvas* canvas = Canvas::RootOf(GetRect())) _rootCanvasRect = canvas->GetRect();
  return static_cast<bool>(_rootCanvasRect);
}

void ASafeAreaContainer::Update() {
  if (!_rootCanvasRect) {
    TarnLog::Error("The target canvas's UI rect is missing: the safe area is ignored.", this);
    // Disabling itself keeps the error from being logged every frame.
    SetEnabled(false);
    return;
  }

  const Vec2 screenSize = GetPlatform().Screen().size;
  // Conforming comes after the minimum offset, so an axis that is switched off spans the whole
  // screen and loses its minimum margin as well.
  const Conditions conditions{.safeArea = ApplyConform(ApplyMinimumOffset(GetSafeArea(), screenSize), screenSize),
                              .screenSize = screenSize,
                              .conformX = fit.conformX,
                              .conformY = fit.conformY,
                              .canvasSize = _rootCanvasRect->Size(),
                              .canvasLocalScale = _rootCanvasRect->Object().LocalScale(),
                              .canvasLocalPosition = _rootCanvasRect->Object().LocalPosition()};
  if (!_last || !_last->Matches(conditions)) ApplySafeArea(conditions);
}

Rect ASafeAreaContainer::ApplyMinimumOffset(const Rect& area, Vec2 screenSize) const {
  // Takes the larger margin, not the sum: with a minimum of 60, an inset of 40 becomes 60 and one
  // of 80 stays 80.
  const RectOffset& least = fit.minimumOffset;
  return {glm::max(area.min, Vec2(least.left, least.bottom)),
          glm::min(area.max, screenSize - Vec2(least.right, least.top))};
}

Rect ASafeAreaContainer::ApplyConform(Rect area, Vec2 screenSize) const {
  const glm::bvec2 conforms(fit.conformX, fit.conformY);
  // With a boolean selector, mix picks the area's edge where the axis conforms and the screen's
  // edge where it does not.
  return {glm::mix(Vec2(0), area.min, conforms), glm::mix(screenSize, area.max, conforms)};
}

void ASafeAreaContainer::ApplySafeArea(const Conditions& conditions) {
  // Stored even if the anchors turn out invalid, so the same conditions are not tried again.
  _last = conditions;
  const Anchors anchors = ConvertSafeAreaToAnchor(conditions.safeArea, conditions.screenSize);
  if (IsValid(anchors.anchorMin) && IsValid(anchors.anchorMax)) {
    GetRect().SetAnchors(anchors.anchorMin, anchors.anchorMax);
  }
}

bool ASafeAreaContainer::Conditions::Matches(const Conditions& other) const {
  return safeArea.min == other.safeArea.min && safeArea.max == other.safeArea.max && screenSize == other.screenSize &&
         conformX == other.conformX && conformY == other.conformY && IsNear(canvasSize, other.canvasSize) &&
         IsNear(canvasLocalScale, other.canvasLocalScale) && IsNear(canvasLocalPosition, other.canvasLocalPosition);
}

Rect SimpleSafeAreaContainer::GetSafeArea() { return GetPlatform().Screen().safeArea; }

}  // namespace Tarnic::UI
