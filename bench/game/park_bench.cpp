#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/platform/display.h"
#include "engine/world/camera.h"
#include "game/entry/entry_queue.h"
#include "game/entry/entry_queue_controller.h"
#include "game/park/park_size.h"
#include "game/visitors/crowd_controller.h"
#include "support/game/park_test.h"

namespace Vantoly {
namespace {

/// The last park with everything bought, kept at a number of visitors by arrivals on top of the buses'.
class FullPark final : public Testing::ParkTest {
 public:
  explicit FullPark(int64_t visitors) : _visitors(visitors) {
    SaveFullPark(kLastAscend);
    SaveLevel("capacity", 0);
    OpenPark();
    Game().EntryQueueController().EntryQueue().ActivateQuickLanes(true);
    RunSeconds(2);
    for (int frame = 0; frame < 90 * 60; ++frame) RunFrame();  // until they have spread over the park
  }

  void RunFrame() {
    if (++_frame % 4 == 0 && Visitors() < _visitors) CrowdController::Instance()->SpawnCrowdBehaviours();
    RunFrames();
  }

  [[nodiscard]] static int64_t Visitors() {
    return std::ssize(CrowdController::Instance()->GetSpawnedCrowdBehaviours());
  }

 private:
  void TestBody() override {}

  int64_t _visitors;
  int _frame = 0;
};

void FullParkFrame(benchmark::State& state) {
  FullPark park(state.range());
  std::vector<double> milliseconds;
  for ([[maybe_unused]] auto iteration : state) {
    const auto start = std::chrono::steady_clock::now();
    park.RunFrame();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(milliseconds);
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["visitors"] = static_cast<double>(FullPark::Visitors());
}
BENCHMARK(FullParkFrame)->Arg(150)->Arg(300)->Arg(600)->Iterations(3600)->Unit(benchmark::kMillisecond);

/// The arguments are the visitors, and the camera's size: as the game starts, and zoomed right out.
void FullParkFrameDrawn(benchmark::State& state) {
  FullPark park(state.range(0));
  Camera::Main()->SetOrthographicSize(static_cast<float>(state.range(1)));
  const auto drawFrame = [&] {
    park.RunFrame();
    GetDisplay().DrawLiveFrame();
  };
  for (int frame = 0; frame < 60; ++frame) drawFrame();  // the shaders and the first tiles are not what is measured

  for ([[maybe_unused]] auto iteration : state) drawFrame();
  state.counters["drawCalls"] = GetDisplay().LastFrame().drawCalls;
  state.counters["triangles"] = GetDisplay().LastFrame().triangles;
  state.counters["fps"] = {1, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(FullParkFrameDrawn)
    ->ArgsProduct({{300, 600}, {17, 30}})
    ->Iterations(120)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vantoly
