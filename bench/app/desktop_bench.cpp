#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/platform/display.h"
#include "support/engine/virtual_screen.h"
#include "support/frame_times.h"
#include "support/full_park.h"

namespace Bench {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

/// The attribution bridge's first poll and the pause after the services; then the entry scene's delay, its three fills
/// and its last delay. The first fill takes between 0.2 and 0.5 seconds, at random.
constexpr double kFixedWaitSeconds = 0.25 + 2 + 0.5 + 0.35 + 0.3 + 0.2 + 0.5;

/// Whether most of two pictures is the same.
bool LooksLike(const Image& picture, const Image& other, glm::ivec2 size) {
  int balance = 0;
  for (int y = 0; y < size.y; y += 16) {
    for (int x = 0; x < size.x; x += 16) {
      const Pixel a = picture.At(x, y);
      const Pixel b = other.At(x, y);
      balance += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 24 ? 1 : -1;
    }
  }
  return balance > 0;
}

/// The real `vantoly`, in a window on a screen of its own, started on the full park's save beside the back end.
class DesktopGame {
 public:
  /// Plays the save on the virtual device first, to know the park when it shows: bare, or under the greeting.
  DesktopGame() {
    _park.platform.SetWallClock(std::chrono::system_clock::now() - 2h);
    _park.Open();
    _parkViews.push_back(GetDisplay().Screenshot());
    _park.Relaunch(3600);
    _park.player.WaitFor("Park");
    for (const double seconds : {0.0, 0.1, 1.0}) {
      _park.RunSeconds(seconds);
      _parkViews.push_back(GetDisplay().Screenshot());
    }
    _park.Quit();
  }

  /// Returns once the park is on the screen.
  void Start() {
    _process.emplace(std::vector<std::string>{"env", "DISPLAY=" + _screen.Name(), "SDL_VIDEODRIVER=x11",
                                              "ALSOFT_DRIVERS=null", Testing::ProgramPath("vantoly"), "--data-dir",
                                              _park.config.dataDir, "--settings", _park.backend->SettingsDir(),
                                              "--size", "540x960"});
    for (const auto deadline = std::chrono::steady_clock::now() + 60s; !ShowsPark(); Wait(20ms)) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("No park.\n" + _process->Log());
    }
  }

  void Close() {
    _process->Signal(SIGTERM);
    _process->Wait();
  }

  /// As a window manager does it.
  void Minimise() const { _screen.Do({"search", "--name", "Vantoly", "windowunmap", "--sync"}); }

  void Wait(std::chrono::milliseconds time) {
    _park.platform.SetWallClock(std::chrono::system_clock::now());  // the back end's clock
    std::this_thread::sleep_for(time);
  }

  /// Of all its threads.
  [[nodiscard]] double ProcessorMilliseconds() const {
    clockid_t clock{};
    if (clock_getcpuclockid(_process->Id(), &clock) != 0) throw std::runtime_error("The game has ended.");
    return Milliseconds(clock);
  }

 private:
  [[nodiscard]] bool ShowsPark() const {
    const Image picture = _screen.Picture();
    return std::ranges::any_of(_parkViews,
                               [&](const Image& view) { return LooksLike(picture, view, _park.platform.screen.size); });
  }

  FullPark _park;
  std::vector<Image> _parkViews;
  Testing::VirtualScreen _screen{_park.platform.screen.size};
  std::optional<Testing::ChildProcess> _process;
};

/// From the start of the process to the first picture of the park.
void LaunchToPark(benchmark::State& state) {
  DesktopGame game;
  for ([[maybe_unused]] auto iteration : state) {
    game.Start();
    state.PauseTiming();
    game.Close();
    game.Wait(200ms);  // for the window to go
    state.ResumeTiming();
  }
  state.counters["fixed_waits_s"] = kFixedWaitSeconds;
}
BENCHMARK(LaunchToPark)->Iterations(6)->UseRealTime()->Unit(benchmark::kSecond);

void Minimised(benchmark::State& state) {
  constexpr auto kWatch = 5000ms;
  DesktopGame game;
  game.Start();
  game.Minimise();
  game.Wait(1s);  // for the save

  const double before = game.ProcessorMilliseconds();
  for ([[maybe_unused]] auto iteration : state) game.Wait(kWatch);
  state.counters["core_percent"] = (game.ProcessorMilliseconds() - before) / kWatch.count() * 100;
  game.Close();
}
BENCHMARK(Minimised)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Bench
