#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/platform/display.h"
#include "game/camera/player_controller.h"
#include "game/economy/currency_controller.h"
#include "game/economy/idle_features_levels_prices_scriptable.h"
#include "game/park/game_controller.h"
#include "playtest/targets.h"
#include "support/blocking_calls.h"
#include "support/frame_times.h"
#include "support/full_park.h"

namespace Bench {
namespace {

using namespace Vantoly;

/// The argument is the number of visitors.
void FullParkFrame(benchmark::State& state) {
  FullPark park;
  FullPark::SaveLevel("capacity", 0);  // or the buses alone would bring more than the smallest crowd
  park.Open(static_cast<int>(state.range()));

  auto times = FrameTimes::OfMainThread();
  for ([[maybe_unused]] auto iteration : state) times.Time(park.platform, [&] { park.RunFrames(); });
  times.Report(state);
  state.counters["visitors"] = FullPark::Visitors();
}
BENCHMARK(FullParkFrame)->Arg(150)->Arg(300)->Arg(FullPark::kMostVisitors)->Iterations(3600);

/// Holds the button until the levels stop coming, at a tier's celebration or at the last level.
void HoldUpgrade(FullPark& park, int animal, const IdleFeature& feature, FrameTimes& times) {
  constexpr int kFramesToGiveUp = 30;
  park.Play("start");
  park.player.WaitAndTap("OpenAnimals");
  park.player.WaitAndTap(fmt::format("ShowAnimal{}", animal));
  park.RunSeconds(1);

  const Vec2 button = Playtest::FindTarget("UpgradeEnclosure").value();
  times.Time(park.platform, [&] { park.Press(button); });
  for (int idleFrames = 0; idleFrames < kFramesToGiveUp;) {
    const int level = feature.CurrentLevelIndex();
    times.Time(park.platform, [&] { park.RunFrames(); });
    idleFrames = feature.CurrentLevelIndex() == level ? idleFrames + 1 : 0;
  }
  park.Release();
}

/// Takes a few animals from their first level to their last.
void FullParkUpgradeHeld(benchmark::State& state) {
  FullPark park;
  for (int i = 0; i < state.max_iterations; ++i) FullPark::SaveLevel(fmt::format("Animal{}", i), 0);
  park.Open(FullPark::kMostVisitors);
  GameController::Instance()->CurrencyController().Gain(Money::Pow(10, 30));
  const auto& animals = IdleFeaturesLevelsPricesScriptable::Instance().GetCategoryFeatures("animals");

  auto times = FrameTimes::OfMainThread();
  const BlockingCalls calls;
  int animal = 0;
  for ([[maybe_unused]] auto iteration : state) {
    while (animals[animal].HasNextLevel()) HoldUpgrade(park, animal, animals[animal], times);
    state.counters["upgrades"] += animals[animal++].CurrentLevelIndex();
  }
  times.Report(state);
  calls.Report(state);
}
BENCHMARK(FullParkUpgradeHeld)->Iterations(4);

/// What the fingers do ahead of a frame.
using Gesture = void (*)(FullPark& park, int frame);

void Near(FullPark& /*park*/, int /*frame*/) {}

void ZoomedOut(FullPark& /*park*/, int /*frame*/) { GameController::Instance()->PlayerController().Zoom(-100); }

/// Brisk strokes of half a second: three up, three to the left, and the same way back.
void Dragging(FullPark& park, int frame) {
  constexpr int kStrokeFrames = 15;
  constexpr Vec2 kStrokes[] = {{0, -300}, {-250, 0}, {0, 300}, {250, 0}};
  using enum PlatformEvent::Type;
  const int step = frame % kStrokeFrames;
  const Vec2 stroke = kStrokes[frame / kStrokeFrames / 3 % std::size(kStrokes)];
  const Vec2 finger =
      Vec2(park.platform.screen.size) / 2.0f + stroke * (static_cast<float>(step) / kStrokeFrames - 0.5f);
  park.platform.Send({.type = step == 0                   ? FingerDown
                              : step == kStrokeFrames - 1 ? FingerUp
                                                          : FingerMove,
                      .position = finger});
}

/// Two notches of the wheel every second, out and in by turns.
void Zooming(FullPark& park, int frame) {
  if (frame % 30 != 0) return;
  park.platform.Send({.type = PlatformEvent::Type::Pinch, .pinchPixels = frame % 60 == 0 ? -120.0f : 120.0f});
}

/// With the HUD, at 540x960. The argument is the number of visitors, or 0 for those that the buses bring.
void FullParkDrawn(benchmark::State& state, Gesture gesture) {
  FullPark park;
  park.Open(static_cast<int>(state.range()));
  park.platform.forcedFrameSeconds = 1.0 / 30;
  int frame = 0;
  const auto drawFrame = [&] {
    gesture(park, frame++);
    park.RunFrames();
    GetDisplay().DrawLiveFrame();
  };
  while (frame < 40) drawFrame();  // the shaders and the first tiles belong to the launch

  auto times = FrameTimes::OfDrawing();
  for ([[maybe_unused]] auto iteration : state) times.Time(park.platform, drawFrame);
  times.Report(state);
  state.counters["visitors"] = FullPark::Visitors();
}
BENCHMARK_CAPTURE(FullParkDrawn, Near, Near)->Arg(0)->Arg(FullPark::kMostVisitors)->Iterations(90);
BENCHMARK_CAPTURE(FullParkDrawn, ZoomedOut, ZoomedOut)->Arg(0)->Arg(FullPark::kMostVisitors)->Iterations(90);
BENCHMARK_CAPTURE(FullParkDrawn, Dragging, Dragging)->Arg(0)->Iterations(180);
BENCHMARK_CAPTURE(FullParkDrawn, Zooming, Zooming)->Arg(0)->Iterations(120);

}  // namespace
}  // namespace Bench
