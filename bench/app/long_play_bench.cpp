#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <malloc.h>
#include <filesystem>
#include <fstream>

#include "engine/core/time.h"
#include "engine/core/worker_pool.h"
#include "support/full_park.h"

namespace Bench {
namespace {

constexpr int kHours = 8;

/// A line of this process's status, such as "VmRSS:".
double StatusMegabytes(std::string_view key) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != key) continue;
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes * 1024 / 1e6;
}

/// What the program holds of the heap, without the freed memory that the allocator keeps for later.
double HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

double FolderKilobytes(const std::filesystem::path& folder) {
  std::uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) bytes += entry.file_size();
  }
  return static_cast<double>(bytes) / 1e3;
}

/// Two minutes of taps, shops and ads; the rest watched, in the longest frames that the game takes; a short absence.
void PlayAnHour(FullPark& park) {
  const double end = Engine::Time::Game() + 3600;
  park.platform.forcedFrameSeconds = 0.05;
  park.Play("autoplay 120 ads");
  park.platform.forcedFrameSeconds = Engine::FrameClock::kMaxFrameSeconds;
  park.RunSeconds(end - Engine::Time::Game());
  park.Play("away 600\nstart");
  if (park.backend) park.backend->ForgetRequests();  // they are no memory of the game's
}

/// The memory is the whole process's, with the back end where there is one: run each of these in a process of its own.
void LongPlay(benchmark::State& state, FullPark::Servers servers) {
  FullPark park(servers);
  park.Open();
  for ([[maybe_unused]] auto iteration : state) {
    for (int hour = 1; hour <= kHours; ++hour) {
      PlayAnHour(park);
      Engine::Runtime::Current().Workers().WaitUntilIdle();
      state.counters[fmt::format("memory_mb_{}", hour)] = StatusMegabytes("VmRSS:");
      state.counters[fmt::format("heap_mb_{}", hour)] = HeapMegabytes();
      state.counters[fmt::format("folder_kb_{}", hour)] = FolderKilobytes(park.config.dataDir);
    }
  }
  state.counters["peak_mb"] = StatusMegabytes("VmHWM:");
  state.counters["visitors"] = FullPark::Visitors();
  state.counters["errors"] = static_cast<double>(park.log.TakeErrors().size());
}
BENCHMARK_CAPTURE(LongPlay, Standalone, FullPark::Servers::None)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(LongPlay, WithBackend, FullPark::Servers::Local)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Bench
