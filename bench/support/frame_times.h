#pragma once

#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>
#include <vector>

#include "engine/platform/virtual_platform.h"

namespace Bench {

[[nodiscard]] double Milliseconds(clockid_t clock);

/// How long each frame took. They are reported as the counters `mean_ms`, `p99_ms` and `worst_ms`.
class FrameTimes {
 public:
  /// The main thread's processor time.
  [[nodiscard]] static FrameTimes OfMainThread() { return FrameTimes(CLOCK_THREAD_CPUTIME_ID); }
  /// Time on the wall, since the software renderer has threads of its own. Also reports what the frames drew.
  [[nodiscard]] static FrameTimes OfDrawing() { return FrameTimes(CLOCK_MONOTONIC); }

  /// Times one frame of the device, without its wait for the workers and the network, which a real one does not make.
  void Time(Engine::VirtualPlatform& device, const std::function<void()>& frame);
  void Report(benchmark::State& state);

 private:
  explicit FrameTimes(clockid_t clock) : _clock(clock) {}

  clockid_t _clock;
  std::vector<double> _milliseconds;
  int _mostDrawCalls = 0;
  int _mostTriangles = 0;
};

}  // namespace Bench
