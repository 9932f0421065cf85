/*
 * Times frames on a chosen clock and reduces them to counters. Time must run at least once before
 * Report, which divides by the number of samples and reads the last one.
 */
#include "support/frame_times.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/platform/display.h"

namespace Bench {

double Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

void FrameTimes::Time(Engine::VirtualPlatform& device, const std::function<void()>& frame) {
  // Comes before the start is read, so this wait is not measured, and while the caller's
  // forcedFrameSeconds is still in force.
  device.WaitForNextFrame(1.0 / 60);
  const double frameSeconds =
      std::exchange(device.forcedFrameSeconds, 1e-9);  // the frame's own wait is then over at once
  const double start = Milliseconds(_clock);
  frame();
  _milliseconds.push_back(Milliseconds(_clock) - start);
  device.forcedFrameSeconds = frameSeconds;

  const Engine::FrameStats drawn = Engine::GetDisplay().LastFrame();
  _mostDrawCalls = std::max(_mostDrawCalls, drawn.drawCalls);
  _mostTriangles = std::max(_mostTriangles, drawn.triangles);
}

void FrameTimes::Report(benchmark::State& state) {
  std::ranges::sort(_milliseconds);
  const double total = std::accumulate(_milliseconds.begin(), _milliseconds.end(), 0.0);
  state.counters["mean_ms"] = total / static_cast<double>(_milliseconds.size());
  // Needs the sorted order: 3600 samples give index 3564, with 35 after it; 90 give index 89, the
  // worst itself.
  state.counters["p99_ms"] = _milliseconds[_milliseconds.size() * 99 / 100];
  state.counters["worst_ms"] = _milliseconds.back();
  if (_mostDrawCalls == 0) return;
  state.counters["draw_calls"] = _mostDrawCalls;
  state.counters["triangles"] = _mostTriangles;
}

}  // namespace Bench
