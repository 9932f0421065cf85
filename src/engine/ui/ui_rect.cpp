/*
 * Keeps the size and local position of UI objects in step with their anchors, pivot, offsets and
 * parent. Nearly every change ends in `Place`, which works out both anew and, when the size
 * differs, goes on to the children and asks for layout. Layout results come back through the same
 * setters, so these tell a running pass from a caller's wish.
 */
#include "engine/ui/ui_rect.h"

#include "engine/core/slot.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/layout_pass.h"
#include "engine/ui/visuals/graphic.h"

namespace Engine {
namespace {

template <class T>
T* IfEnabled(T* component) {
  return component && component->IsEnabled() ? component : nullptr;
}

}  // namespace

UiRect& UiRect::Create(std::string name, SceneObject& parent) {
  UiRect& rect = parent.AddChild(std::move(name)).Add<UiRect>();
  rect.Place({0, 0});
  return rect;
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
  if (min == _anchorMin && max == _anchorMax) return;
  _anchorMin = min;
  _anchorMax = max;
  Place(AnchoredPosition());
}

void UiRect::SetPivot(Vec2 pivot) {
  if (std::exchange(_pivot, pivot) == pivot) return;
  Place(AnchoredPosition());
  // Children measure their anchors from this pivot, and `Place` reaches them only when the size
  // changes, which a new pivot alone does not cause.
  PlaceChildren();
  MarkParentLayoutDirty();
}

// Adds what the object was moved by directly since it was last placed: an offset of 10 placed at
// 50 reads 30 once the object stands at 70.
Vec2 UiRect::AnchoredPosition() const { return _anchoredPosition + (Vec2(Object().LocalPosition()) - _placedAt); }

void UiRect::SetAnchoredPosition(Vec2 position) { Place(position); }

void UiRect::SetSizeDelta(Vec2 sizeDelta) {
  if (std::exchange(_sizeDelta, sizeDelta) == sizeDelta) return;
  Place(AnchoredPosition());
  // A size set by the pass is a result, not a wish, so a fixed hint survives being squeezed.
  if (Slot<LayoutPass>().IsRunning()) return;
  // Or the next layout pass would undo it.
  if (_hints.width) _hints.width = _size.x;
  if (_hints.height) _hints.height = _size.y;
}

// Between anchors 200 apart, a size of 80 is a delta of -120.
void UiRect::SetSize(Vec2 size) { SetSizeDelta(size - AnchorRect().Size()); }

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  Place(min + _sizeDelta * _pivot);
}

void UiRect::Pin(Vec2 point, Vec2 offset) {
  SetAnchors(point, point);
  SetPivot(point);
  Place(offset);
}

void UiRect::Stretch(Insets margins) {
  SetAnchors({0, 0}, {1, 1});
  // The right and top margins are negative because the upper offset is measured from the parent's
  // upper right corner.
  SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
}

Rect UiRect::LocalRect() const { return {-_pivot * _size, (1.0f - _pivot) * _size}; }

std::array<Vec2, 4> UiRect::WorldCorners() const {
  std::array<Vec2, 4> corners = CornersOf(LocalRect());
  for (Vec2& corner : corners) corner = Object().ToWorld(Vec3(corner, 0));
  return corners;
}

Rect UiRect::ScreenBounds() const {
  const std::array<Vec2, 4> corners = WorldCorners();
  Rect bounds{corners[0], corners[0]};
  for (const Vec2& corner : corners) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
  return bounds;
}

Vec2 UiRect::ScreenToLocal(Vec2 screenPoint) const {
  // Flat, so that depth and its scale play no part.
  const glm::mat2 axes(Object().LocalToWorld());
  // A rect scaled to nothing has no inverse; the pivot stands in for any point.
  if (glm::determinant(axes) == 0) return {0, 0};
  return glm::inverse(axes) * (screenPoint - Vec2(Object().Position()));
}

bool UiRect::ContainsScreenPoint(Vec2 screenPoint) const {
  // The bounds are needed too: for a flattened rect `ScreenToLocal` gives the pivot, which alone
  // could pass for a hit anywhere.
  return ScreenBounds().Contains(screenPoint) && LocalRect().Contains(ScreenToLocal(screenPoint));
}

LayoutHints& UiRect::EditHints() {
  // Its own request serves fitting, the parent's a group that places it. Both only queue, so the
  // caller can still write the hints afterwards.
  Slot<LayoutPass>().Request(*this);
  MarkParentLayoutDirty();
  return _hints;
}

void UiRect::MarkLayoutDirty() { Slot<LayoutPass>().Request(*this); }

void UiRect::RebuildLayout() { Slot<LayoutPass>().Run(*this); }

UiRect* UiRect::ParentRect() const { return Object().Parent() ? Object().Parent()->Get<UiRect>() : nullptr; }

Canvas* UiRect::OwnCanvas() const { return IfEnabled(FindSiblings().canvas); }
CanvasGroup* UiRect::OwnGroup() const { return IfEnabled(FindSiblings().group); }
Graphic* UiRect::OwnGraphic() const { return IfEnabled(FindSiblings().graphic); }
LayoutGroup* UiRect::OwnLayout() const { return IfEnabled(FindSiblings().layout); }

void UiRect::OnEnable() {
  Place(AnchoredPosition());
  // Requests from inactive objects are discarded by the pass, so the rect has to ask again here.
  MarkLayoutDirty();
}

void UiRect::OnDisable() { MarkParentLayoutDirty(); }

void UiRect::OnHierarchyChanged() { Place(AnchoredPosition()); }

void UiRect::Place(Vec2 anchoredPosition) {
  const Rect anchors = AnchorRect();
  _anchoredPosition = anchoredPosition;
  _placedAt = anchors.min + anchors.Size() * _pivot + anchoredPosition;
  const Vec3 position(_placedAt, Object().LocalPosition().z);
  if (position != Object().LocalPosition()) Object().SetLocalPosition(position);

  // A child stretched over a parent of 200 by 100 with a delta of (-20, -20) becomes 180 by 80. A
  // mere move stops here, since the children's positions are relative to this object.
  const Vec2 size = anchors.Size() + _sizeDelta;
  if (std::exchange(_size, size) == size) return;
  PlaceChildren();
  MarkLayoutDirty();
}

void UiRect::PlaceChildren() {
  for (const SceneObject* child : Object().Children()) {
    if (auto* rect = child->Get<UiRect>()) rect->Place(rect->AnchoredPosition());
  }
}

void UiRect::MarkParentLayoutDirty() {
  UiRect* parent = ParentRect();
  if (parent && parent->OwnLayout()) parent->MarkLayoutDirty();
}

Rect UiRect::AnchorRect() const {
  const UiRect* parent = ParentRect();
  // Without a parent rect the anchors shrink to the origin, and the size equals the size delta.
  if (!parent) return {{0, 0}, {0, 0}};
  return {(_anchorMin - parent->_pivot) * parent->_size, (_anchorMax - parent->_pivot) * parent->_size};
}

const UiRect::Siblings& UiRect::FindSiblings() const {
  const SceneObject& object = Object();
  const auto& components = object.Components();
  // The list is never empty, as this rect is in it. Whether a sibling is enabled is not cached but
  // checked on each call, so switching one on or off takes effect at once.
  if (_siblings.count != components.size() || _siblings.last != components.back().get()) {
    _siblings = {components.size(),         components.back().get(), object.Get<Canvas>(),
                 object.Get<CanvasGroup>(), object.Get<Graphic>(),   object.Get<LayoutGroup>()};
  }
  return _siblings;
}

UiRect& UiComponent::GetRect() const {
  // Looked up on first use, and again should the reference have become null.
  if (!_rect) _rect = Object().GetOrAdd<UiRect>();
  return *_rect;
}

}  // namespace Engine
