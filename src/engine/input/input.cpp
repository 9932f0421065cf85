/*
 * Turns queued platform events into one picture of the input per frame. BeginFrame ages the
 * touches, clears what lasts a single frame and applies events until one has to wait. That event
 * and those behind it stay queued in order for the next frame. The wheel's pinch is played last,
 * as two made-up touches that the next BeginFrame removes.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/slot.h"

namespace Engine {
namespace {

constexpr int kMouseFinger = 0;
constexpr int kWheelFinger = -1;
/// The share of a wheel's pinch that each frame plays, so that it eases out like a real one.
constexpr float kPinchSharePerFrame = 0.25f;

}  // namespace

Input& GetInput() { return Slot<Input>(); }

bool Input::WasKeyPressed(Key key) const {
  return std::ranges::any_of(_keystrokes, [key](const Keystroke& typed) { return typed.key == key; });
}

void Input::BeginFrame() {
  // The wheel's fingers must go before events are applied, or a press would find touches present
  // and not become the pointer.
  std::erase_if(_touches, [](const Touch& t) { return t.phase == Touch::Phase::Ended || t.finger == kWheelFinger; });
  for (Touch& touch : _touches) touch = {touch.finger, Touch::Phase::Held, touch.position, {}};
  _keystrokes.clear();
  _wheelPixels = 0;
  _wasPressed = false;
  // A cancel noted by ReleaseAll is reported as a release too, for this one frame.
  _wasReleased = _wasCancelled = std::exchange(_isCancelPending, false);

  while (!_queue.empty() && Apply(_queue.front())) _queue.pop_front();
  PlayPinch();
}

void Input::ReleaseAll() {
  // Keeps an earlier pending cancel, as a second call before the next frame finds the pointer
  // already up.
  _isCancelPending = _isCancelPending || IsPointerDown();
  _pointerFinger.reset();
  _queue.clear();
  _touches.clear();
  _unplayedPinchPixels = 0;
}

bool Input::Apply(const PlatformEvent& event) {
  using enum PlatformEvent::Type;
  switch (event.type) {
    case FingerDown: return Press(event.finger, event.position);
    case FingerUp: return Release(event.finger, event.position);
    case FingerMove:
      if (_wasPressed || _wasReleased) return false;  // the frame reports where that happened
      Move(event.finger, event.position);
      _isMouseAway = _isMouseAway && event.finger != kMouseFinger;
      break;
    case MouseLeave: _isMouseAway = true; break;
    case Pinch: _wheelPixels += event.pinchPixels; break;
    case KeyDown: _keystrokes.push_back({event.key, {}}); break;
    case Text: _keystrokes.push_back({Key::Other, event.text}); break;
    default: break;
  }
  return true;
}

bool Input::Press(int finger, Vec2 position) {
  // A repeated press of a finger that is down is dropped. If the finger lifted in this frame, the
  // press waits until that touch is gone.
  if (const Touch* touch = FindTouch(finger)) return touch->phase != Touch::Phase::Ended;
  if (_wasReleased) return false;

  // Only a finger that lands while there are no touches becomes the pointer; a second one does not
  // take over when the first lifts.
  if (_touches.empty()) {
    _pointerFinger = finger;
    _pointerPosition = position;
    _isPointerMouse = finger == kMouseFinger;
    _isMouseAway = _isMouseAway && !_isPointerMouse;
    _wasPressed = true;
  }
  _touches.push_back({finger, Touch::Phase::Began, position, {}});
  return true;
}

bool Input::Release(int finger, Vec2 position) {
  Touch* touch = FindTouch(finger);
  if (!touch) return true;
  // A tap within one frame shows as Began now and Ended in the next.
  if (touch->phase == Touch::Phase::Began) return false;

  Move(finger, position);
  touch->phase = Touch::Phase::Ended;
  if (_pointerFinger == finger) {
    _pointerFinger.reset();
    _wasReleased = true;
  }
  return true;
}

void Input::Move(int finger, Vec2 position) {
  // Several moves in one frame add up: from 10 to 13 to 18 gives a delta of 8.
  if (Touch* touch = FindTouch(finger)) touch->delta += position - std::exchange(touch->position, position);
  if (_pointerFinger == finger || _touches.empty()) {
    _pointerPosition = position;
    _isPointerMouse = finger == kMouseFinger;
  }
}

void Input::PlayPinch() {
  // Any real touch drops what is left of the wheel's pinch.
  _unplayedPinchPixels = _touches.empty() ? _unplayedPinchPixels + _wheelPixels : 0;
  if (_unplayedPinchPixels == 0) return;

  // Of 40 pixels, 10 play now and 7.5 of the remaining 30 next. Below 2 the rest plays at once, so
  // the pinch ends at exactly 0.
  const float pixels = _unplayedPinchPixels * (std::abs(_unplayedPinchPixels) < 2 ? 1 : kPinchSharePerFrame);
  _unplayedPinchPixels -= pixels;
  const float reach = 100 + std::abs(pixels);  // wide enough that closing fingers never cross
  for (const float side : {-1.0f, 1.0f}) {
    // Each finger moves by half, so the gap between them changes by the full amount.
    _touches.push_back(
        {kWheelFinger, Touch::Phase::Held, _pointerPosition + Vec2(side * reach, 0), {side * pixels / 2, 0}});
  }
}

Touch* Input::FindTouch(int finger) {
  const auto found = std::ranges::find(_touches, finger, &Touch::finger);
  return found == _touches.end() ? nullptr : &*found;
}

}  // namespace Engine
