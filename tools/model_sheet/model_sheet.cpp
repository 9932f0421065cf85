/*
 * Stages one subject at a time in the running engine, takes a screenshot of each and pastes them
 * into a grid. Draw and DrawEnclosures differ in the Staging that they hand to DrawCells, which
 * makes the screen as large as one cell and calls DrawCell for each index. A staging adds the
 * subject first, then a camera fitted to it, then the label, which is placed by that camera's
 * view. Models are scaled to fill their cells alike, so only the label tells their true size.
 */
#include "model_sheet/model_sheet.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <functional>
#include <stdexcept>

#include "engine/geometry/mesh_builder.h"
#include "engine/geometry/models.h"
#include "engine/platform/display.h"
#include "engine/platform/virtual_player.h"
#include "engine/scene/scene_object.h"
#include "engine/world/camera.h"
#include "engine/world/model_portrait.h"
#include "engine/world/model_renderer.h"
#include "engine/world/scenery.h"
#include "engine/world/world_text.h"
#include "game/scenery/animals.h"
#include "game/scenery/habitat.h"
#include "game/scenery/habitat_plans.h"

namespace ModelSheet {
namespace {

using namespace Engine;

constexpr Vec3 kCameraDegrees{45, -40, 0};
// The longer side of the outline takes this share of the cell, and the rest is margin.
constexpr float kFilledShare = 0.78f;
/// A model is raised by this share of its size, to clear its label.
constexpr float kRaisedShare = 0.07f;
constexpr float kLabelPixels = 15;
constexpr int kGapPixels = 2;
constexpr Color kGroundColor = Color::Hex(0xDCE8C4);
constexpr double kSecondsToStride = 0.3;

std::shared_ptr<const Mesh> Ground() {
  constexpr float kReach = 200;
  // Just below zero, so that the ground does not share a plane with faces at the foot of a model
  // and compete with them for depth.
  constexpr float kLevel = -0.02f;
  const std::array<Vec3, 4> corners{
      {{-kReach, kLevel, -kReach}, {-kReach, kLevel, kReach}, {kReach, kLevel, kReach}, {kReach, kLevel, -kReach}}};
  return std::make_shared<const Mesh>(MeshBuilder().AddFace(corners, kGroundColor).Build());
}

Tints SampleTints() {
  Tints tints;
  tints[Tint::Skin] = Color::Hex(0xF5C9A0);
  tints[Tint::Top] = Color::Hex(0xF0604D);
  tints[Tint::Bottom] = Color::Hex(0x3E6FC4);
  tints[Tint::Hair] = Color::Hex(0x6B4226);
  tints[Tint::Hat] = Color::Hex(0xFFD23F);
  return tints;
}

void AddModel(SceneObject& object, const std::shared_ptr<const Mesh>& mesh, bool walking) {
  const Tints tints = SampleTints();
  // A still model is a piece of Scenery; a walking one needs the ModelRenderer for its stride.
  if (!walking) return object.Add<Scenery>().Add({mesh, Mat4(1), tints});

  auto& model = object.Add<ModelRenderer>(mesh);
  model.SetTints(tints);
  model.SetWalking(true);
}

Camera& AddCamera(SceneObject& stage, const Mesh& mesh, Quat turn) {
  const Quat rotation = FromEuler(kCameraDegrees);
  // The outline is measured along the camera's axes. The mesh itself is not turned, so the camera
  // is turned the opposite way instead, which gives the same picture.
  const Rect outline = OutlineOf(mesh, glm::conjugate(turn) * rotation);
  const float size = std::max(outline.Size().x, outline.Size().y);
  // Lowering the camera raises the subject. For a size of 1 the view is 1 / 0.78 = 1.28 high,
  // which leaves 0.14 above and below; the shift of 0.07 makes that 0.07 above and 0.21 below,
  // where the label goes.
  const Vec3 position = rotation * Vec3(outline.Center() - Vec2(0, kRaisedShare * size), 0);
  auto& camera = stage.AddChild("Camera").SetRotation(rotation).SetPosition(position).Add<Camera>();
  camera.SetOrthographicSize(size / 2 / kFilledShare);
  return camera;
}

void AddLabel(SceneObject& stage, const Camera& camera, const std::string& text) {
  const WorldView view = camera.View();
  const TextStyle style{.size = kLabelPixels, .color = Color::Hex(0x22303C), .verticalAlign = VerticalAlign::Bottom};
  // In a cell of 320 pixels this is the point (160, 1). Dividing by the pixels per unit keeps the
  // text 15 pixels high at any zoom: at 60 pixels to the unit it is 0.25 units.
  stage.AddChild("Label")
      .SetPosition(view.ToWorld(Vec2(view.size.x, kGapPixels) / 2.0f))
      .Add<WorldText>(text, style, kLabelPixels / view.pixelsPerUnit);
}

void StageModel(SceneObject& stage, const std::string& name, const Options& options) {
  const std::shared_ptr<const Mesh> mesh = FindModel(name);
  const Quat turn = FromEuler({0, options.turnDegrees, 0});
  // The size before the turn, so the label says the same at any --turn.
  const Vec3 size = mesh->bounds.Size();
  AddModel(stage.AddChild(name).SetRotation(turn), mesh, options.walking);
  AddLabel(stage, AddCamera(stage, *mesh, turn),
           fmt::format("<b>{}</b>\n{} triangles, {:.1f} x {:.1f} x {:.1f}", name, mesh->TriangleCount(), size.x, size.y,
                       size.z));
}

void StageEnclosure(SceneObject& stage, int animal, int tier) {
  constexpr float kFramedSide = Vantoly::kPlotSize * 0.88f;  // tighter than the margin that a model gets
  // Only measured, never drawn. As the frame is the same for each animal and tier, all enclosures
  // appear at one scale.
  const Mesh frame = MeshBuilder().Add(Shapes::Box({kFramedSide, 2, kFramedSide}), Color::White()).Build();
  Vantoly::AddHabitat(stage, animal, tier);
  AddLabel(stage, AddCamera(stage, frame, FromEuler(Vec3(0))),
           fmt::format("<b>{}</b>, tier {}", Vantoly::Animals()[animal].name, tier));
}

/// Puts the subject of a cell, its camera and its label on an empty stage.
using Staging = std::function<void(SceneObject& stage, int cell)>;

Image DrawCell(VirtualPlatform& platform, const Staging& staging, int index) {
  SceneObject& stage = SceneObject::Create("Stage");
  stage.Add<Scenery>(Ground());
  staging(stage, index);
  VirtualPlayer(platform).RunSeconds(kSecondsToStride);

  Image cell = GetDisplay().Screenshot();
  // Switched off first, so that it stays out of the next cell's picture even if the object itself
  // goes later.
  stage.SetActive(false);
  stage.Destroy();
  return cell;
}

Image DrawCells(VirtualPlatform& platform, int count, const Options& options, const Staging& staging) {
  // The platform keeps this screen size after the call.
  platform.screen = ScreenFacts::OfSize(glm::ivec2(options.cellPixels));
  // Fewer cells than columns make a narrower sheet. The lower bound of 1 keeps an empty list from
  // dividing by zero in the next line.
  const int columns = std::max(1, std::min(options.columns, count));
  // Rounds up: 14 cells in 6 columns give 19 / 6 = 3 rows.
  const int rows = (count + columns - 1) / columns;
  const int pitch = options.cellPixels + kGapPixels;

  // A gap on every side of each cell: 6 columns of 320 pixels take 6 * 322 + 2 = 1934. Cell 7 then
  // lies in column 1 of row 1, at (324, 324).
  Image sheet(columns * pitch + kGapPixels, rows * pitch + kGapPixels, ToPixel(kGroundColor));
  for (int i = 0; i < count; ++i) {
    sheet.Paste(DrawCell(platform, staging, i), kGapPixels + i % columns * pitch, kGapPixels + i / columns * pitch);
  }
  return sheet;
}

}  // namespace

// A model that two patterns match is listed, and drawn, twice.
std::vector<std::string> MatchingModels(const std::vector<std::string>& patterns) {
  const std::vector<std::string> all = ModelNames();
  std::vector<std::string> names;
  for (const std::string& pattern : patterns) {
    const size_t before = names.size();
    std::ranges::copy_if(all, std::back_inserter(names),
                         [&](const std::string& name) { return fnmatch(pattern.c_str(), name.c_str(), 0) == 0; });
    // Checked for each pattern, so a misspelt name stops the run even when others match.
    if (names.size() == before) throw std::runtime_error(fmt::format("No model is named \"{}\".", pattern));
  }
  return names;
}

Image Draw(VirtualPlatform& platform, const std::vector<std::string>& names, const Options& options) {
  return DrawCells(platform, static_cast<int>(names.size()), options,
                   [&](SceneObject& stage, int cell) { StageModel(stage, names[cell], options); });
}

Image DrawEnclosures(VirtualPlatform& platform, const Options& options) {
  const auto count = static_cast<int>(Vantoly::Animals().size());
  return DrawCells(platform, 2 * count, options, [](SceneObject& stage, int cell) {
    // Two cells for each animal, the first tier before the last: cell 5 is animal 2 at its last
    // tier.
    StageEnclosure(stage, cell / 2, cell % 2 == 0 ? 0 : Vantoly::kHabitatTierCount - 1);
  });
}

}  // namespace ModelSheet
