#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/key.h"
#include "engine/platform/platform.h"

namespace Engine {

/// A finger on the screen, followed from the frame it lands to the frame it lifts.
struct Touch {
  /// A touch is `Began` for one frame and `Ended` for one frame.
  enum class Phase { Began, Held, Ended };

  int finger = 0;
  Phase phase = Phase::Began;
  Vec2 position;
  /// The movement since the frame before.
  Vec2 delta;
};

/// A key press, or typed text when `text` is not empty.
struct Keystroke {
  Key key = Key::Other;
  std::string text;
};

/// What the player is doing in this frame. The pointer is the mouse or the first finger down.
/// A press and its release never fall in one frame, however quick the tap.
class Input {
 public:
  [[nodiscard]] Vec2 PointerPosition() const { return _pointerPosition; }
  [[nodiscard]] bool IsPointerDown() const { return _pointerFinger.has_value(); }
  [[nodiscard]] bool WasPointerPressed() const { return _wasPressed; }
  [[nodiscard]] bool WasPointerReleased() const { return _wasReleased; }
  /// The release came from going to the background, not from the player: it is no tap.
  [[nodiscard]] bool WasPointerCancelled() const { return _wasCancelled; }
  /// Whether the pointer is the mouse, which is there also while no button is down; a finger is only while it touches.
  [[nodiscard]] bool IsPointerMouse() const { return _isPointerMouse; }
  /// Whether the mouse went off the screen and has not moved on it since.
  [[nodiscard]] bool IsMouseAway() const { return _isMouseAway; }

  /// The fingers on the screen. A turn of the wheel plays as two that pinch for a moment and move no pointer.
  [[nodiscard]] std::span<const Touch> Touches() const { return _touches; }
  /// How far the wheel turned in this frame, for lists that scroll with it.
  [[nodiscard]] float WheelPixels() const { return _wheelPixels; }

  [[nodiscard]] bool WasKeyPressed(Key key) const;
  /// Any key, or the pointer.
  [[nodiscard]] bool WasAnythingPressed() const { return _wasPressed || !_keystrokes.empty(); }
  /// This frame's key presses, repeats included, and text, in the order typed.
  [[nodiscard]] std::span<const Keystroke> Keystrokes() const { return _keystrokes; }

  // For the loop.
  void Enqueue(PlatformEvent event) { _queue.push_back(std::move(event)); }
  void BeginFrame();
  void ReleaseAll();

 private:
  /// False when the event has to wait for the next frame.
  [[nodiscard]] bool Apply(const PlatformEvent& event);
  [[nodiscard]] bool Press(int finger, Vec2 position);
  [[nodiscard]] bool Release(int finger, Vec2 position);
  void Move(int finger, Vec2 position);
  void PlayPinch();
  [[nodiscard]] Touch* FindTouch(int finger);

  std::deque<PlatformEvent> _queue;
  std::vector<Touch> _touches;
  std::vector<Keystroke> _keystrokes;
  std::optional<int> _pointerFinger;
  Vec2 _pointerPosition;
  float _wheelPixels = 0;
  float _unplayedPinchPixels = 0;
  bool _isPointerMouse = false;
  bool _isMouseAway = false;
  bool _wasPressed = false;
  bool _wasReleased = false;
  bool _wasCancelled = false;
  bool _isCancelPending = false;
};

[[nodiscard]] Input& GetInput();

}  // namespace Engine
