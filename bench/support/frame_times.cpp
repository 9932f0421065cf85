#include "support/frame_times.h"

#include <algorithm>
#include <numeric>

#include "engine/platform/display.h"

namespace Bench {

double Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

void FrameTimes::Time(const std::function<void()>& frame) {
  const double start = Milliseconds(_clock);
  frame();
  _milliseconds.push_back(Milliseconds(_clock) - start);

  const Engine::FrameStats drawn = Engine::GetDisplay().LastFrame();
  _mostDrawCalls = std::max(_mostDrawCalls, drawn.drawCalls);
  _mostTriangles = std::max(_mostTriangles, drawn.triangles);
}

void FrameTimes::Report(benchmark::State& state) {
  std::ranges::sort(_milliseconds);
  const double total = std::accumulate(_milliseconds.begin(), _milliseconds.end(), 0.0);
  state.counters["mean_ms"] = total / static_cast<double>(_milliseconds.size());
  state.counters["p99_ms"] = _milliseconds[_milliseconds.size() * 99 / 100];
  state.counters["worst_ms"] = _milliseconds.back();
  if (_mostDrawCalls == 0) return;
  state.counters["draw_calls"] = _mostDrawCalls;
  state.counters["triangles"] = _mostTriangles;
}

}  // namespace Bench
