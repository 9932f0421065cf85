/*
 * Measures whole frames of a dense 3D scene under a still camera, a moving one and a changing
 * zoom. Each benchmark builds its own CrowdInAWood, whose constructor plants, adds the figures and
 * draws 60 frames before the timed loop starts. ReportLastFrame reads the display afterwards, so
 * its draw calls and triangles are the last frame's alone, not an average.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "engine/data/random.h"
#include "engine/geometry/models.h"
#include "engine/platform/display.h"
#include "engine/world/model_renderer.h"
#include "engine/world/scenery.h"
#include "support/engine/drawing.h"
#include "support/engine/test_device.h"

namespace Engine {
namespace {

constexpr float kOrthographicSize = 25;
constexpr int kPlants = 4000;
constexpr float kWoodReach = 60;

/// A wood of several hundred thousand triangles, with walking figures that are all on the screen.
class CrowdInAWood : public Testing::TestDevice {
 public:
  explicit CrowdInAWood(int64_t figures) {
    Plant();
    for (int64_t i = 0; i < figures; ++i) AddFigure();
    for (int frame = 0; frame < 60; ++frame) DrawFrame();  // the shaders and the first tiles are not what is measured
  }

  void DrawFrame() {
    RunFrames();
    GetDisplay().DrawLiveFrame();
  }

  Camera& camera = Testing::AddCamera(kOrthographicSize);

 private:
  void Plant() {
    auto& wood = SceneObject::Create("Wood").Add<Scenery>();
    wood.Add(Testing::BoxMesh({400, 1, 400}, PaletteColor("grass")), {0, -1, 0});
    const std::array names{"tree", "tree_pine", "bush", "flowers", "rock", "tuft", "bench", "lamp"};
    for (int i = 0; i < kPlants; ++i) {
      const Vec2 place = _random.InsideUnitCircle() * kWoodReach;
      wood.Add(FindModel(_random.Pick(names)), {place.x, 0, place.y}, _random.Range(0.0f, 360.0f));
    }
  }

  void AddFigure() {
    // A random pixel, projected to the ground, puts the figure in view, provided that the camera
    // has not moved yet.
    const Vec2 pixel = Vec2(platform.screen.size) * Vec2{_random.NextFloat(), _random.NextFloat()};
    SceneObject& figure = SceneObject::Create("Figure").SetPosition(camera.ScreenToGround(pixel));
    figure.SetRotation(FromEuler({0, _random.Range(0.0f, 360.0f), 0}));
    const std::array bodies{"visitor", "visitor_dress", "visitor_backpack"};
    const std::array heads{"hair_short", "hair_long", "hair_bun", "hat_cap"};
    const std::array colors{"red", "yellow", "blue", "purple", "brown"};

    auto& body = figure.Add<ModelRenderer>(FindModel(_random.Pick(bodies)));
    auto& head = figure.Add<ModelRenderer>(FindModel(_random.Pick(heads)));
    body.SetTint(Tint::Top, PaletteColor(_random.Pick(colors)));
    head.SetTint(Tint::Hair, PaletteColor(_random.Pick(colors)));
    head.SetShadow(false);
    body.SetWalking(true);
    head.SetWalking(true);
  }

  // The fixed seed gives one build the same wood and figures at each run. Plant draws from it
  // first, so another kPlants also changes the figures.
  Random _random{1};
};

void ReportLastFrame(benchmark::State& state) {
  state.counters["drawCalls"] = GetDisplay().LastFrame().drawCalls;
  state.counters["triangles"] = GetDisplay().LastFrame().triangles;
  // The flag multiplies 1 by the iterations and divides by the elapsed time: 120 frames in 2
  // seconds give 60.
  state.counters["fps"] = {1, benchmark::Counter::kIsIterationInvariantRate};
}

void DrawWalkingFigures(benchmark::State& state) {
  CrowdInAWood scene(state.range());
  for ([[maybe_unused]] auto iteration : state) scene.DrawFrame();
  ReportLastFrame(state);
}
BENCHMARK(DrawWalkingFigures)->Arg(0)->Arg(200)->Arg(600)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The camera circles at a brisk drag's pace, so new scenery keeps coming into view.
void DrawWhileDragging(benchmark::State& state) {
  CrowdInAWood scene(200);
  float angle = 0;
  for ([[maybe_unused]] auto iteration : state) {
    angle += 0.025f;
    // A circle of radius 25, from the origin to z = -50 and back, so its path stays inside the
    // wood's reach of 60. A step of 0.025 radians is 0.625 units.
    scene.camera.Object().SetPosition(Vec3(std::sin(angle), 0, std::cos(angle) - 1) * kOrthographicSize);
    scene.DrawFrame();
  }
  ReportLastFrame(state);
}
// 250 steps of 0.025 make 6.25 radians, just short of a full turn of 6.28, so the camera starts no
// second lap over ground already seen.
BENCHMARK(DrawWhileDragging)->Iterations(250)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The one slow frame at the end of a zoom.
void RepaintAllScenery(benchmark::State& state) {
  CrowdInAWood scene(0);
  for ([[maybe_unused]] auto iteration : state) {
    // The size has to differ from the last frame's, but hardly changes the view: 1,000 iterations
    // take it from 25 to 26.
    scene.camera.SetOrthographicSize(scene.camera.OrthographicSize() + 0.001f);
    benchmark::DoNotOptimize(GetDisplay().Screenshot());
  }
  ReportLastFrame(state);
}
BENCHMARK(RepaintAllScenery)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
