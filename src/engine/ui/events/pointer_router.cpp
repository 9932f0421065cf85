#include "engine/ui/events/pointer_router.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/core/slot.h"
#include "engine/core/time.h"
#include "engine/ui/events/raycast.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/world/collider.h"

namespace Engine {
namespace {

constexpr float kDragThresholdInches = 0.06f;
/// About the time that a player takes to see something go and hold back a click already on its way.
constexpr double kSeeingSeconds = 0.3;

/// What the mouse was over when it last hovered, and when UI last went from under it.
struct UnderTheMouse {
  bool wasCovered = false;
  Vec2 position{0, 0};
  double uiLeftAt = -std::numeric_limits<double>::infinity();
};

SceneObject* ObjectAt(Vec2 screenPoint) {
  const std::vector<Ref<Graphic>> hits = RaycastUi(screenPoint);
  return hits.empty() ? nullptr : &hits.front()->Object();
}

/// A handler that deactivates its object does not keep the others, or a later release, from being heard.
template <class Handler, class... Parameters, class... Arguments>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(Parameters...), const Arguments&... arguments) {
  for (size_t i = 0; object && i < object->Components().size(); ++i) {
    Component& component = *object->Components()[i];
    auto* handler = dynamic_cast<Handler*>(&component);
    if (handler && component.IsEnabled()) Guarded([&] { (handler->*method)(arguments...); });
  }
}

void Scroll(Vec2 screenPoint, float pixels) {
  if (const SceneObject* object = FindHandlingObject<ScrollView>(ObjectAt(screenPoint))) {
    object->Get<ScrollView>()->ScrollByWheel(pixels);
  }
}

}  // namespace

// The press may come in the very frame after the UI went, before any hover has seen it go.
bool HasUiJustLeftPointer() {
  const UnderTheMouse& under = Slot<UnderTheMouse>();
  if (!GetInput().IsPointerMouse()) return false;
  return Time::Real() - under.uiLeftAt < kSeeingSeconds || (under.wasCovered && !IsOverUi(under.position));
}

void PointerRouter::Route(const Input& input) {
  _event.position = input.PointerPosition();
  if (input.WasPointerPressed()) {
    Press();
  } else if (input.WasPointerReleased()) {
    Move();
    Release(!input.WasPointerCancelled());
  } else if (input.IsPointerDown()) {
    Move();
  }
  if (input.WheelPixels() != 0) Scroll(_event.position, input.WheelPixels());
  Hover(input);
}

/// The hand shows where a click would reach a control that takes it, or, with no UI in the way, something in the
/// world; only such a control lights up. A touch leaves the cursor as it was; a mouse that has left the screen takes
/// the hand with it.
void PointerRouter::Hover(const Input& input) {
  const bool hovers = input.IsPointerMouse() && !input.IsMouseAway() && !input.IsPointerDown();
  SceneObject* const hit = hovers ? ObjectAt(_event.position) : nullptr;
  SceneObject* const handler = FindHandlingObject<PointerHandler>(hit);
  SceneObject* const clickable = handler && AcceptsTaps(*handler, _event.position) ? handler : nullptr;
  if (clickable != _hovered) {
    Send(std::exchange(_hovered, clickable), &PointerHandler::OnPointerExit);
    Send(_hovered, &PointerHandler::OnPointerEnter);
  }
  if (input.IsMouseAway()) GetPlatform().SetCursor(Cursor::Arrow);
  if (!hovers) return;
  NoteCover(hit != nullptr);
  const bool isClickable = handler ? clickable != nullptr : !hit && Collider::At(_event.position);
  GetPlatform().SetCursor(isClickable ? Cursor::Hand : Cursor::Arrow);
}

/// UI that leaves the screen from under the mouse, rather than the mouse leaving it, may take a click that was aimed at
/// it with it: the mouse has stayed, or the UI is gone from where it was too.
void PointerRouter::NoteCover(bool isCovered) {
  UnderTheMouse& under = Slot<UnderTheMouse>();
  const bool hasStayed = glm::distance(_event.position, under.position) < 1;
  if (under.wasCovered && !isCovered && (hasStayed || !IsOverUi(under.position))) under.uiLeftAt = Time::Real();
  under.wasCovered = isCovered;
  under.position = _event.position;
}

void PointerRouter::Press() {
  Release(false);
  _event.pressPosition = _event.position;
  SceneObject* hit = ObjectAt(_event.position);
  _pressed = FindHandlingObject<PointerHandler>(hit);
  _draggable = FindHandlingObject<DragHandler>(hit);
  Send(_pressed, &PointerHandler::OnPointerDown, _event);
}

void PointerRouter::Move() {
  if (!_draggable || !_draggable->IsActiveInHierarchy()) return;
  if (!_isDragging) {
    const float threshold = kDragThresholdInches * GetPlatform().Screen().Dpi();
    if (glm::distance(_event.position, _event.pressPosition) < threshold) return;
    _isDragging = true;
    if (_pressed != _draggable) Send(std::exchange(_pressed, nullptr), &PointerHandler::OnPointerUp, _event);
    Send(_draggable, &DragHandler::OnBeginDrag, _event);
  }
  Send(_draggable, &DragHandler::OnDrag, _event);
}

void PointerRouter::Release(bool mayClick) {
  const Ref<SceneObject> pressed = std::exchange(_pressed, nullptr);
  const Ref<SceneObject> draggable = std::exchange(_draggable, nullptr);
  const bool clicks = mayClick && pressed && pressed == FindHandlingObject<PointerHandler>(ObjectAt(_event.position));

  Send(pressed, &PointerHandler::OnPointerUp, _event);
  if (clicks) Send(pressed, &PointerHandler::OnPointerClick, _event);
  if (std::exchange(_isDragging, false)) Send(draggable, &DragHandler::OnEndDrag, _event);
}

}  // namespace Engine
