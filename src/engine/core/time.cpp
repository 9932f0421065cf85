/*
 * Advances the frame clock and answers time queries from it. BeginFrame measures a frame and adds
 * its scaled length to a backlog, which TakePhysicsStep works off one step per call. While a step
 * is under way, the delta queries report that step.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "engine/platform/platform.h"

namespace Engine {

void FrameClock::BeginFrame(double realSeconds) {
  // A clock that went back counts as 0, and a long stall is cut to the maximum, so the excess
  // never reaches game time.
  const double elapsed = std::clamp<double>(realSeconds - frameStartRealSeconds, 0, kMaxFrameSeconds);
  frameStartRealSeconds = realSeconds;
  unscaledDelta = static_cast<float>(elapsed);
  delta = unscaledDelta * scale;
  gameSeconds += elapsed * scale;
  unsteppedSeconds = physicsStep > 0 ? unsteppedSeconds + delta : 0;
  ++frameCount;
}

bool FrameClock::TakePhysicsStep() {
  // With a step of 0.02 and 0.05 unstepped seconds, two calls answer true; the third clears the
  // flag and leaves about 0.01 for later frames.
  isInPhysicsStep = physicsStep > 0 && unsteppedSeconds >= physicsStep;
  if (isInPhysicsStep) unsteppedSeconds -= physicsStep;
  return isInPhysicsStep;
}

namespace Time {
namespace {

FrameClock& Frame() { return Runtime::Current().GetFrameClock(); }

}  // namespace

double Game() { return Frame().gameSeconds; }
float Delta() { return Frame().isInPhysicsStep ? Frame().physicsStep : Frame().delta; }

float UnscaledDelta() {
  const FrameClock& frame = Frame();
  // At scale 2, a step of 0.02 game seconds is 0.01 unscaled seconds. The scale check avoids
  // dividing by zero.
  return frame.isInPhysicsStep && frame.scale > 0 ? frame.physicsStep / frame.scale : frame.unscaledDelta;
}

double Real() { return Runtime::Current().GetPlatform().RealSeconds(); }
std::chrono::system_clock::time_point Wall() { return Runtime::Current().GetPlatform().WallClock(); }
int64_t FrameCount() { return Frame().frameCount; }

float Scale() { return Frame().scale; }
void SetScale(float scale) { Frame().scale = scale > 0 ? std::min(scale, 100.0f) : 0; }

float PhysicsStep() { return Frame().physicsStep; }
void SetPhysicsStep(float seconds) { Frame().physicsStep = seconds > 0 ? std::max(seconds, 1e-4f) : 0; }

int TargetFrameRate() { return Frame().targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { Frame().targetFrameRate = framesPerSecond; }

}  // namespace Time
}  // namespace Engine
