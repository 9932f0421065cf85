#include "engine/ui/events/pointer_router.h"

#include <algorithm>
#include <limits>
#include <span>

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
/// Longer than any closing slide: UI that goes from under the mouse this soon after a click went because of it.
constexpr double kClosingSeconds = 1;
constexpr double kNever = -std::numeric_limits<double>::infinity();

/// A raycast target under the mouse, how far it reached on the screen then, and whether it showed, unlike a clear one
/// that only keeps touches off what lies beneath.
struct Cover {
  Ref<Graphic> graphic;
  Rect reach;
  bool shows = false;
};

std::vector<Cover> CoversOf(const std::vector<Ref<Graphic>>& hits) {
  const Rect screen{{0, 0}, GetPlatform().Screen().size};
  std::vector<Cover> covers;
  for (const Ref<Graphic>& hit : hits) {
    covers.push_back({hit, hit->GetRect().ScreenBounds().Intersect(screen), hit->GetColor().a > 0});
  }
  return covers;
}

/// Where the covers reached together.
Rect AreaOf(std::span<const Cover> covers) {
  if (covers.empty()) return {};
  Rect area = covers.front().reach;
  for (const Cover& cover : covers) area = {glm::min(area.min, cover.reach.min), glm::max(area.max, cover.reach.max)};
  return area;
}

/// Of what was under the mouse, what lay over the UI on top now, or over the park when there is none: nothing when that
/// is new under the mouse, as a row that a list scrolls there.
std::span<const Cover> GoneFromAbove(const std::vector<Cover>& before, const std::vector<Ref<Graphic>>& hits) {
  if (hits.empty()) return before;
  const auto top = std::ranges::find(before, hits.front(), &Cover::graphic);
  return top == before.end() ? std::span<const Cover>() : std::span(before.begin(), top);
}

bool IsStillAt(Vec2 point, const Ref<Graphic>& graphic) {
  const std::vector<Ref<Graphic>> hits = RaycastUi(point);
  return std::ranges::find(hits, graphic) != hits.end();
}

/// What the mouse was over when it last hovered, and where and when UI last went from under it by itself.
struct UnderTheMouse {
  Vec2 position{0, 0};
  /// Topmost first.
  std::vector<Cover> covers;
  double hoveredAt = kNever;
  double clickedAt = kNever;
  double uiLeftAt = kNever;
  Rect uncovered;

  /// UI that leaves the screen from under the mouse, rather than the mouse leaving it, may take a click that was aimed
  /// at it with it, whether it uncovers the park or other UI: the mouse has stayed, or the UI is gone from where it was
  /// too. A shield that stops keeping touches off a panel as it ends its slide was never seen to go. UI that a click of
  /// the player's has just closed takes none: they saw it go, and their next click is aimed at what it uncovers. Nor
  /// does a hover from longer ago than a player takes to see, as after a hold or a pause, tell what the mouse was last
  /// aimed at.
  void Note(Vec2 point, const std::vector<Ref<Graphic>>& hits) {
    const double now = Time::Real();
    const std::span<const Cover> gone = GoneFromAbove(covers, hits);
    const bool hasStayed = glm::distance(point, position) < 1;
    const bool hasShown = std::ranges::any_of(gone, &Cover::shows);
    const bool hasLeft = hasShown && (hasStayed || !IsStillAt(position, gone.front().graphic));
    if (hasLeft && now - hoveredAt < kSeeingSeconds && now - clickedAt >= kClosingSeconds) {
      uiLeftAt = now;
      uncovered = AreaOf(gone);
    }
    covers = CoversOf(hits);
    position = point;
    hoveredAt = now;
  }

  /// A mouse that has left the screen saw nothing go from under it.
  void Forget() { covers.clear(); }

  /// Whether a press there is aimed at the UI that has just gone from there.
  [[nodiscard]] bool Guards(Vec2 point) const {
    return Time::Real() - uiLeftAt < kSeeingSeconds && uncovered.Contains(point);
  }
};

SceneObject* TopOf(const std::vector<Ref<Graphic>>& hits) { return hits.empty() ? nullptr : &hits.front()->Object(); }

SceneObject* ObjectAt(Vec2 screenPoint) { return TopOf(RaycastUi(screenPoint)); }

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

bool HasUiJustLeftPointer() {
  const Input& input = GetInput();
  if (!input.IsPointerMouse()) return false;
  // The press may come in the very frame after the UI went, before any hover has seen it go.
  UnderTheMouse seen = Slot<UnderTheMouse>();
  seen.Note(input.PointerPosition(), RaycastUi(input.PointerPosition()));
  return seen.Guards(input.PointerPosition());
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
  const std::vector<Ref<Graphic>> hits = hovers ? RaycastUi(_event.position) : std::vector<Ref<Graphic>>();
  SceneObject* const hit = TopOf(hits);
  SceneObject* const handler = FindHandlingObject<PointerHandler>(hit);
  SceneObject* const clickable = handler && AcceptsTaps(*handler, _event.position) ? handler : nullptr;
  if (clickable != _hovered) {
    Send(std::exchange(_hovered, clickable), &PointerHandler::OnPointerExit);
    Send(_hovered, &PointerHandler::OnPointerEnter);
  }
  if (input.IsMouseAway()) {
    GetPlatform().SetCursor(Cursor::Arrow);
    Slot<UnderTheMouse>().Forget();
  }
  if (!hovers) return;
  Slot<UnderTheMouse>().Note(_event.position, hits);
  const bool isClickable = handler ? clickable != nullptr : !hit && Collider::At(_event.position);
  GetPlatform().SetCursor(isClickable ? Cursor::Hand : Cursor::Arrow);
}

void PointerRouter::Press() {
  Release(false);
  _event.pressPosition = _event.position;
  // A press aimed at UI that has just gone by itself is not one on the control that it uncovered.
  SceneObject* hit = HasUiJustLeftPointer() ? nullptr : ObjectAt(_event.position);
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
  if (clicks) Slot<UnderTheMouse>().clickedAt = Time::Real();
  if (clicks) Send(pressed, &PointerHandler::OnPointerClick, _event);
  if (std::exchange(_isDragging, false)) Send(draggable, &DragHandler::OnEndDrag, _event);
}

}  // namespace Engine
