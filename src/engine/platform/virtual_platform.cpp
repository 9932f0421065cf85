/*
 * Keeps simulated time as one count of nanoseconds, from which the real clock and the calendar
 * clock are both worked out, each against its own start. Waiting for a frame moves that count by
 * the frame's length, once the workers are idle and the requests in flight have ended or the wait
 * for them has run out.
 */
#include "engine/platform/virtual_platform.h"

#include <algorithm>
#include <thread>

#include "engine/core/runtime.h"
#include "engine/core/worker_pool.h"

namespace Engine {

using Seconds = std::chrono::duration<double>;

void VirtualPlatform::Advance(double seconds) {
  // Rounds up: a sixtieth of a second becomes 16,666,667 ns, so 60 such frames reach a full second
  // and do not fall just short of it.
  _elapsed = _elapsed.load() + std::chrono::ceil<std::chrono::nanoseconds>(Seconds(seconds));
}

void VirtualPlatform::AdvanceAfterRequests(double seconds) {
  constexpr double kLongestWaitSeconds = 10;  // for a request that has no time-out
  const auto end = std::chrono::steady_clock::now() + Seconds(std::min(seconds, kLongestWaitSeconds));
  while (_requestsInFlight > 0 && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  Advance(seconds);
}

void VirtualPlatform::SetWallClock(std::chrono::system_clock::time_point now) {
  // Sets the start back by the time already elapsed, so that `WallClock` gives `now` at once while
  // real time stays as it was.
  _wallClockAtStart = now - _elapsed.load();
}

double VirtualPlatform::RealSeconds() const { return Seconds(_elapsed.load() - _startedAt.load()).count(); }

std::chrono::system_clock::time_point VirtualPlatform::WallClock() const {
  return _wallClockAtStart.load() + _elapsed.load();
}

void VirtualPlatform::WaitForNextFrame(double frameSeconds) {
  if (forcedFrameSeconds > 0) frameSeconds = forcedFrameSeconds;

  Runtime::Current().Workers().WaitUntilIdle();  // so that a job ends in the same frame on every run
  AdvanceAfterRequests(frameSeconds);
}

}  // namespace Engine
