#pragma once

#include <functional>
#include <string>

#include "engine/core/runtime.h"
#include "engine/platform/virtual_platform.h"

namespace Engine {

/// The hands and the patience of someone holding a virtual device: each call sends input and runs the frames it takes.
class VirtualPlayer {
 public:
  /// What it points with. A finger is there only while it touches, so nothing lights up under it as under the mouse.
  enum class Pointer { Mouse, Finger };

  explicit VirtualPlayer(VirtualPlatform& platform, Pointer pointer = Pointer::Mouse)
      : _platform(platform), _fingerId(pointer == Pointer::Mouse ? 0 : 1) {}

  void RunFrames(int count = 1);
  /// In the device's real time, whatever the time scale.
  void RunSeconds(double seconds);
  /// False when `condition` still does not hold after `seconds`.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

  void Press(Vec2 point);
  void MoveTo(Vec2 point);
  void Release();
  void Tap(Vec2 point) { Hold(point, 0); }
  void Hold(Vec2 point, double seconds);
  void Drag(Vec2 from, Vec2 to, double seconds = 0.25);
  void Pinch(float pixels);
  void PressKey(Key key);
  void Type(std::string text);

  void GoToBackground();
  void ComeBack();
  void StayAway(double seconds);

 private:
  void Send(PlatformEvent event);

  VirtualPlatform& _platform;
  /// The mouse is finger 0.
  int _fingerId;
  Vec2 _finger;
};

}  // namespace Engine
