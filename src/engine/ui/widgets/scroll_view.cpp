/*
 * Moves a content rect by drag, wheel, scrollbar or glide, within limits that ContentTravel works
 * out afresh for each move. MoveContent applies the moves and holds back an axis that does not
 * scroll. Each frame LateUpdate glides unless a drag is on, then Report tells the bars and
 * listeners if the position or a size differs from last time. Content must have a parent, since
 * that is the viewport.
 */
#include "engine/ui/widgets/scroll_view.h"

#include <cmath>

#include "engine/core/time.h"

namespace Engine {
namespace {

constexpr float kSpeedLeftAfterOneSecond = 0.08f;
constexpr float kSpringRate = 14;
constexpr float kRestingSpeed = 4;
constexpr float kRestingDistance = 0.1f;
/// How much of the finger's movement the content follows beyond its end.
constexpr float kOverpull = 0.35f;
/// How quickly the velocity follows the finger, per second.
constexpr float kVelocityResponse = 20;

}  // namespace

void ScrollView::SetBar(int axis, const Ref<Scrollbar>& bar) {
  _bars[axis] = bar;
  bar->valueChanged.Add(this, [this, axis](float value) { SetNormalizedPosition(axis, value); });
}

Vec2 ScrollView::NormalizedPosition() const {
  const Travel travel = ContentTravel();
  // An axis without travel keeps these values, which stand for the left and the top.
  Vec2 position(0, 1);
  for (int axis = 0; axis < 2; ++axis) {
    const float length = travel.max[axis] - travel.min[axis];
    // The anchored position runs against the normalised one. Content 300 high in a view of 100 has
    // 200 of travel: at travel.min its top shows and y is 1, at travel.max y is 0.
    if (length > 0) position[axis] = (travel.max[axis] - _content->AnchoredPosition()[axis]) / length;
  }
  return position;
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
  // Content that has just grown or shrunk needs its new size before the travel is measured, or
  // ScrollToBottom would stop at the old end.
  _content->RebuildLayout();
  const Travel travel = ContentTravel();
  Vec2 target = _content->AnchoredPosition();
  target[axis] = Lerp(travel.max[axis], travel.min[axis], Clamp01(position));
  Jump(target);
}

void ScrollView::ScrollByWheel(float pixels) {
  if (!_content || _dragging) return;
  const Travel travel = ContentTravel();
  // Converts screen pixels to viewport units: a viewport 500 units high that covers 1000 pixels
  // turns 30 pixels into 15 units.
  const float units = pixels * Viewport()->Size().y / Viewport()->ScreenBounds().Size().y;
  // When both directions scroll, the wheel moves the vertical one.
  const Vec2 step = _scrolls.y ? Vec2(0, -units) : Vec2(units, 0);
  Jump(glm::clamp(_content->AnchoredPosition() + step, travel.min, travel.max));
}

void ScrollView::LateUpdate() {
  if (!_content) return;
  if (!_dragging) Glide(Time::UnscaledDelta());
  Report();
}

void ScrollView::OnDisable() {
  // Later OnDrag calls of the same gesture are ignored until a new drag begins.
  _dragging = false;
  _velocity = {0, 0};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!_content) return;
  _dragging = true;
  _velocity = {0, 0};
  _dragStartPointer = Viewport()->ScreenToLocal(event.position);
  _dragStartContent = _content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_dragging || !_content) return;
  const Travel travel = ContentTravel();
  const Vec2 wanted = _dragStartContent + Viewport()->ScreenToLocal(event.position) - _dragStartPointer;
  const Vec2 before = _content->AnchoredPosition();
  // Inside the limits both ends of the Lerp are equal. Beyond them, with a maximum of 200, a
  // wanted 300 gives 200 + 0.35 * 100 = 235.
  MoveContent(Lerp(glm::clamp(wanted, travel.min, travel.max), wanted, kOverpull));

  const float seconds = Time::UnscaledDelta();
  if (seconds <= 0) return;
  const Vec2 moved = _content->AnchoredPosition() - before;
  // Smooths over uneven pointer steps: a frame of 0.02 s takes 40% of the new speed, and one of
  // 0.05 s or more takes all of it.
  _velocity = Lerp(_velocity, moved / seconds, Clamp01(seconds * kVelocityResponse));
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) { _dragging = false; }

/// Content smaller than the viewport rests at the top left.
ScrollView::Travel ScrollView::ContentTravel() const {
  const Rect view = Viewport()->LocalRect();
  const Rect content = _content->LocalRect();
  // The gap between local and anchored position, which turns limits found in the viewport's space
  // into anchored positions.
  const Vec2 origin = Vec2(_content->Object().LocalPosition()) - _content->AnchoredPosition();
  const Vec2 atStart = Vec2(view.min.x - content.min.x, view.max.y - content.max.y) - origin;
  const Vec2 excess = glm::max(content.Size() - view.Size(), 0.0f);
  return {atStart - Vec2(excess.x, 0), atStart + Vec2(0, excess.y)};
}

void ScrollView::MoveContent(Vec2 position) {
  _content->SetAnchoredPosition(glm::mix(_content->AnchoredPosition(), position, _scrolls));
}

/// Listeners see the jump as a velocity, as they would a drag, but no glide follows.
void ScrollView::Jump(Vec2 position) {
  // This is the whole distance, not a speed per second. It lasts only while Report runs, so a
  // velocity set by a listener in that time is overwritten too.
  _velocity = position - _content->AnchoredPosition();
  MoveContent(position);
  Report();
  _velocity = {0, 0};
}

void ScrollView::Glide(float seconds) {
  const Travel travel = ContentTravel();
  const Vec2 start = _content->AnchoredPosition();
  Vec2 position = start + _velocity * seconds;
  for (int axis = 0; axis < 2; ++axis) {
    const float inside = std::clamp(position[axis], travel.min[axis], travel.max[axis]);
    // The exponential makes the spring independent of the frame rate: over 0.05 s it is about 0.5,
    // so 50 units beyond the end become about 25.
    const float spring = std::exp(-kSpringRate * seconds);
    const float beyond = (position[axis] - inside) * spring;
    position[axis] = std::abs(beyond) < kRestingDistance ? inside : inside + beyond;
    // Inside the limits 8% of the speed is left after a second; beyond them it dies away with the
    // square of the spring factor.
    _velocity[axis] *= beyond == 0 ? std::pow(kSpeedLeftAfterOneSecond, seconds) : spring * spring;
    if (std::abs(_velocity[axis]) < kRestingSpeed) _velocity[axis] = 0;
  }
  if (position != start) MoveContent(position);
}

void ScrollView::Report() {
  const Vec2 viewSize = Viewport()->Size();
  const std::array<Vec2, 3> state{_content->AnchoredPosition(), _content->Size(), viewSize};
  // The new state is stored before anyone is told, so a listener that moves the content again is
  // compared with this state.
  if (std::exchange(_reported, state) == state) return;

  const Vec2 position = NormalizedPosition();
  const Vec2 visible = viewSize / glm::max(_content->Size(), 1.0f);
  for (int axis = 0; axis < 2; ++axis) {
    // Show does not raise the bar's valueChanged, so this does not come back through
    // SetNormalizedPosition.
    if (_bars[axis]) _bars[axis]->Show(position[axis], visible[axis]);
  }
  valueChanged.Raise(position);
}

}  // namespace Engine
