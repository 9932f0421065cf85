#pragma once

#include <cstdint>

namespace Engine {

/// Turns the platform's real time into frames and physics steps. Game code reads it through `Time`.
struct FrameClock {
  /// A longer frame (a stall, a return from the background) counts as this long.
  static constexpr float kMaxFrameSeconds = 1.0f / 3;

  void BeginFrame(double realSeconds);
  /// True for each physics step that this frame still owes.
  [[nodiscard]] bool TakePhysicsStep();

  double gameSeconds = 0;
  double frameStartRealSeconds = 0;
  double unsteppedSeconds = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  float physicsStep = 0.02f;
  int targetFrameRate = 0;
  int64_t frameCount = 0;
  bool isInPhysicsStep = false;
};

}  // namespace Engine
