/*
 * Turns gestures into platform events and runs the frames that handle them. Each event is queued
 * and followed by one frame, so a press and its release come in different frames. Longer waits are
 * measured on the platform's real clock, and rely on the runtime's frames to move it.
 */
#include "engine/platform/virtual_player.h"

namespace Engine {

void VirtualPlayer::RunFrames(int count) {
  for (int i = 0; i < count; ++i) Runtime::Current().Step();
}

void VirtualPlayer::RunSeconds(double seconds) {
  (void)RunUntil([] { return false; }, seconds);
}

// The condition is looked at before the clock: one that already holds gives true without a frame,
// even with `seconds` at 0 or a quit requested.
bool VirtualPlayer::RunUntil(const std::function<bool()>& condition, double seconds) {
  const double end = _platform.RealSeconds() + seconds;
  while (!condition()) {
    if (_platform.RealSeconds() >= end || Runtime::Current().IsQuitRequested()) return false;
    RunFrames();
  }
  return true;
}

void VirtualPlayer::Press(Vec2 point) {
  // Also stores the point in `_finger`, since `Release` and `Pinch` are given none and act where
  // the finger was last.
  Send({.type = PlatformEvent::Type::FingerDown, .finger = _fingerId, .position = _finger = point});
}
void VirtualPlayer::MoveTo(Vec2 point) {
  Send({.type = PlatformEvent::Type::FingerMove, .finger = _fingerId, .position = _finger = point});
}
void VirtualPlayer::Release() {
  Send({.type = PlatformEvent::Type::FingerUp, .finger = _fingerId, .position = _finger});
}

void VirtualPlayer::Hold(Vec2 point, double seconds) {
  Press(point);
  RunSeconds(seconds);
  Release();
}

void VirtualPlayer::Drag(Vec2 from, Vec2 to, double seconds) {
  Press(from);
  // Counts 60 moves to a second, each with its own frame: the usual 0.25 s makes 15. There is at
  // least one, so that a drag of 0 seconds still arrives at `to`.
  const int steps = std::max(1, static_cast<int>(seconds * 60));
  for (int step = 1; step <= steps; ++step)
    MoveTo(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
  Release();
}

void VirtualPlayer::Pinch(float pixels) {
  Send({.type = PlatformEvent::Type::Pinch, .position = _finger, .pinchPixels = pixels});
  RunSeconds(0.5);
}

void VirtualPlayer::PressKey(Key key) {
  Send({.type = PlatformEvent::Type::KeyDown, .key = key});
  Send({.type = PlatformEvent::Type::KeyUp, .key = key});
}

void VirtualPlayer::Type(std::string text) { Send({.type = PlatformEvent::Type::Text, .text = std::move(text)}); }

void VirtualPlayer::GoToBackground() { Send({.type = PlatformEvent::Type::Background}); }
void VirtualPlayer::ComeBack() { Send({.type = PlatformEvent::Type::Foreground}); }

void VirtualPlayer::StayAway(double seconds) {
  GoToBackground();
  // The time away passes without a frame, between the one that handles the departure and the one
  // that handles the return.
  _platform.AdvanceAfterRequests(seconds);
  ComeBack();
}

void VirtualPlayer::Send(PlatformEvent event) {
  _platform.Send(std::move(event));
  RunFrames();
}

}  // namespace Engine
