/*
 * Builds the ground of one park at a given ascend, along with the map of where visitors can walk.
 * Flat layers are gathered into one mesh, still props and fences go into the scenery, and moving
 * props become objects of their own. Paving, lanes, lawns and blocking props are recorded as floor
 * or obstacle on the way, so the navigation surface is baked last. Positions come from the plan's
 * grid, and named sets are placed relative to an origin.
 */
#include "game/scenery/park_grounds.h"

#include "engine/animation/animator.h"
#include "engine/data/random.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/geometry/models.h"
#include "engine/navigation/nav_surface.h"
#include "engine/world/model_renderer.h"
#include "engine/world/scenery.h"
#include "game/effects/animation_components.h"
#include "game/park/park_size.h"
#include "game/scenery/countryside.h"
#include "game/visitors/static_ids.h"

namespace Vantoly {
namespace {

// The heights of the flat layers. Visitors walk at 0, and an enclosure's own ground lies above the lawn.
constexpr float kTileY = -0.03f;
// The kerb's top lies between tile and lawn, so the smaller lawn covers its middle and leaves a
// rim showing.
constexpr float kKerbY = 0.02f;
constexpr float kLawnY = 0.035f;

constexpr float kKerbWidth = 0.22f;
/// How far the fence stands back from the paving's edge.
constexpr float kFenceSetback = 0.4f;
constexpr float kFenceScale = 1.3f;
constexpr float kLaneWidth = 1.1f;
constexpr int kCornerSteps = 6;

Shape RoundedPatch(Vec2 size, float radius) {
  return Shapes::Polygon(Shapes::RoundedRectangle(size, radius, kCornerSteps));
}

class GroundsBuilder {
 public:
  // Plan and layout are held by reference, so the plan must outlive the builder. An ascend without
  // a layout throws.
  GroundsBuilder(SceneObject& root, const ParkPlan& plan, int ascend)
      : _root(root), _plan(plan), _ascend(ascend), _layout(plan.layouts.at(ascend)), _scenery(root.Add<Scenery>()) {}

  void Build() {
    _root.SetLayer(StaticLayers::Ground);
    Pave(Inside());
    Pave(Forecourt());
    AddMedallions();
    AddFence();
    // Follows the paving, because it closes a strip of that floor and then lays the openings over
    // it.
    OpenFence();

    for (int i = 0; i < EnclosCountAt(_ascend); ++i) AddSet(_layout.plotSet, _plan.grid.CenterOf(_plan.enclosures[i]));
    for (const GardenPlan& garden : Gardens()) AddSet(garden.set, _plan.grid.CenterOf(garden.cell));
    for (const std::string& set : _layout.sets) AddSet(set, Vec2(0));
    AddCountryside(_scenery, _plan, Inside(), Forecourt());

    // Every step above that draws flat ground adds to this mesh, so it is built only once they are
    // done; the countryside brings a mesh of its own.
    _scenery.Add(std::make_shared<const Mesh>(_ground.Build()));
    _root.Add<NavSurface>().Bake(_walkable);
  }

 private:
  /// The paving within the fence.
  [[nodiscard]] Rect Inside() const {
    // Half an island and a full path, so a path also runs around the outermost cells.
    const float reach = _plan.grid.islandSize / 2 + _plan.grid.pathWidth;
    return {_plan.grid.CenterOf(_layout.firstCell) - reach, _plan.grid.CenterOf(_layout.lastCell) + reach};
  }

  [[nodiscard]] Rect Forecourt() const { return {_plan.entrance.forecourtMin, _plan.entrance.forecourtMax}; }

  /// The newest garden on each cell.
  [[nodiscard]] std::vector<GardenPlan> Gardens() const {
    std::vector<GardenPlan> gardens;
    for (int ascend = 0; ascend <= _ascend; ++ascend) {
      for (const GardenPlan& garden : _plan.layouts[ascend].gardens) {
        // A garden on a cell at ascend 0 and another there at ascend 2 means that the first shows
        // at ascends 0 and 1, and the second from 2 on.
        std::erase_if(gardens, [&](const GardenPlan& older) { return older.cell == garden.cell; });
        gardens.push_back(garden);
      }
    }
    return gardens;
  }

  /// Flagstones a unit across, no two neighbours quite the same shade.
  void Pave(const Rect& area) {
    const Shape tile = RoundedPatch(Vec2(1), 0);
    const Color paving = PaletteColor(_layout.paving);
    const Color accent = PaletteColor(_layout.accent);
    // Tiles are whole units, so an area's sides should be close to whole numbers for the paving to
    // fill it.
    const glm::ivec2 count(glm::round(area.Size()));
    for (int x = 0; x < count.x; ++x) {
      for (int z = 0; z < count.y; ++z) {
        // With a checker of 0.1, even tiles get a shade from 0.1 to 0.17 and odd ones from 0 to
        // 0.07.
        const float shade = ((x + z) % 2 == 0 ? _layout.checker : 0) + _random.Range(0.0f, 0.07f);
        _ground.Add(tile, Lerp(paving, accent, shade), {.at = OnGround(area.min + Vec2(x, z) + 0.5f, kTileY)});
      }
    }
    _walkable.AddFloor(GroundShapes::Box(area));
  }

  /// A rosette in the paving wherever two paths cross.
  void AddMedallions() {
    const Color accent = PaletteColor(_layout.accent);
    const Color pale = PaletteColor("white");
    const float width = _plan.grid.pathWidth;
    // Stops before the last cell, because crossings lie between cells: columns 0 to 2 have
    // crossings after 0 and 1, half a pitch on from each centre.
    for (int x = _layout.firstCell.x; x < _layout.lastCell.x; ++x) {
      for (int z = _layout.firstCell.y; z < _layout.lastCell.y; ++z) {
        const Vec2 at = _plan.grid.CenterOf({x, z}) + _plan.grid.Pitch() / 2;
        // Three discs, each smaller and a hundredth higher than the one below, so a rim of each
        // stays in view.
        _ground.Add(Shapes::Disc(Vec2(width * 1.1f), 20), Lerp(accent, pale, 0.3f), {.at = OnGround(at, -0.02f)});
        _ground.Add(Shapes::Disc(Vec2(width * 0.9f), 20), pale, {.at = OnGround(at, -0.01f)});
        _ground.Add(Shapes::Disc(Vec2(width * 0.7f), 4), Lerp(accent, pale, 0.3f), {.at = OnGround(at)});
      }
    }
  }

  // Runs around the park from its south-west corner, and along the south side from east to west.
  // The gaps come out right only while the gate lies east of the exit.
  void AddFence() {
    const Vec2 min = Inside().min - kFenceSetback;
    const Vec2 max = Inside().max + kFenceSetback;
    const EntrancePlan& entrance = _plan.entrance;
    AddFenceRun(min, {min.x, max.y});
    AddFenceRun({min.x, max.y}, max);
    AddFenceRun(max, {max.x, min.y});
    AddFenceRun({max.x, min.y}, {entrance.gate.x + entrance.gateWidth / 2, min.y});
    AddFenceRun({entrance.gate.x - entrance.gateWidth / 2, min.y}, {entrance.exit.x + entrance.exitWidth / 2, min.y});
    AddFenceRun({entrance.exit.x - entrance.exitWidth / 2, min.y}, min);
  }

  void AddFenceRun(Vec2 from, Vec2 to) {
    const Vec2 run = to - from;
    // The run is split into whole pieces that are stretched to fill it: 10 units give 8 pieces,
    // each 1.25 long. At least one piece keeps the division below sound.
    const float count = std::max(1.0f, std::round(glm::length(run) / kFenceScale));
    // Points the model's x axis along the run; one towards +z gives -90 degrees.
    const Vec3 turn(0, glm::degrees(std::atan2(-run.y, run.x)), 0);
    const Vec3 scale(glm::length(run) / count, kFenceScale, kFenceScale);
    for (int i = 0; i < static_cast<int>(count); ++i) {
      const Vec2 at = from + run * ((static_cast<float>(i) + 0.5f) / count);
      _scenery.Add({FindModel(_layout.fence), Placement{OnGround(at, kTileY), turn, scale}.Matrix()});
    }
  }

  /// The only ways through the south fence are the lanes and the exit.
  void OpenFence() {
    const EntrancePlan& entrance = _plan.entrance;
    const float z = entrance.gate.y;
    // Closes the whole south side to visitors, 1.4 deep, before the lanes and the exit are laid
    // across it.
    _walkable.AddObstacle(GroundShapes::Strip({Inside().min.x, z}, {Inside().max.x, z}, 1.4f));
    for (const float x : entrance.lanes) _walkable.AddFloor(GroundShapes::Box({x, z}, {kLaneWidth, 3}));
    // The way through is 1.2 narrower than the gap in the fence, so visitors keep clear of its
    // ends.
    _walkable.AddFloor(GroundShapes::Box(entrance.exit, {entrance.exitWidth - 1.2f, 3}));
  }

  void AddSet(const std::string& name, Vec2 origin) {
    const ScenerySet& set = _plan.sets.at(name);
    for (const Patch& lawn : set.lawns) AddLawn(lawn, origin + lawn.at);
    for (const Patch& patch : set.patches) {
      const Shape shape = RoundedPatch(patch.size, patch.radius);
      for (int i = 0; i < patch.repeat; ++i) {
        const Vec2 at = origin + patch.at + patch.step * static_cast<float>(i);
        // Patches are only drawn; unlike lawns they leave the floor walkable.
        _ground.Add(shape, PaletteColor(patch.color), {.at = OnGround(at, patch.y)});
      }
    }
    for (const Prop& prop : set.props) {
      for (int spoke = 0; spoke < prop.ring; ++spoke) {
        // A ring of 4 repeats the prop at 0, 90, 180 and 270 degrees about the origin, a ring of 1
        // places it once and 0 not at all. The row made by `repeat` swings with its spoke, and so
        // does each prop's own turn.
        const float degrees = 360 * static_cast<float>(spoke) / static_cast<float>(prop.ring);
        for (int i = 0; i < prop.repeat; ++i) {
          const Vec3 offset = FromEuler({0, degrees, 0}) * OnGround(prop.at + prop.step * static_cast<float>(i));
          AddProp(prop, OnGround(origin, prop.y) + offset, prop.turn + degrees);
        }
      }
    }
  }

  void AddLawn(const Patch& lawn, Vec2 at) {
    std::vector<Vec2> outline = Shapes::RoundedRectangle(lawn.size, lawn.radius, kCornerSteps);
    // Raised by 0.05 from tile level, which puts the kerb's top at 0.02.
    _ground.Add(Shapes::Polygon(outline, kKerbY - kTileY), PaletteColor("white"), {.at = OnGround(at, kTileY)});
    // Inset by the kerb on both sides: a lawn of 4 by 3 shows 3.56 by 2.56 of grass. A small
    // radius stops at zero.
    _ground.Add(RoundedPatch(lawn.size - 2 * kKerbWidth, std::max(0.0f, lawn.radius - kKerbWidth)),
                PaletteColor(lawn.color), {.at = OnGround(at, kLawnY)});
    // The mesh was placed by its transform, but the obstacle needs the outline in the park's own
    // coordinates. Kerb and grass are both closed to visitors.
    for (Vec2& corner : outline) corner += at;
    _walkable.AddObstacle(std::move(outline));
  }

  void AddProp(const Prop& prop, Vec3 position, float degrees) {
    // The box keeps to the axes however the prop is turned.
    if (prop.blocks) _walkable.AddObstacle(GroundShapes::Box({position.x, position.z}, *prop.blocks));
    // Still props need no object of their own and join the shared scenery.
    if (prop.motion == PropMotion::Still) return _scenery.Add(FindModel(prop.model), position, degrees, prop.scale);

    SceneObject& object = _root.AddChild(prop.model);
    object.SetLocalPosition(position).SetLocalRotation(FromEuler({0, degrees, 0})).SetLocalScale(Vec3(prop.scale));
    object.Add<ModelRenderer>(FindModel(prop.model)).SetShadow(prop.motion == PropMotion::Turning);
    if (prop.motion != PropMotion::Bobbing) return;

    // Higher props bob further: one at 2 rises by 0.28, and one at or below 0 by 0.12.
    const Vec3 crest = position + Vec3(0, 0.12f + std::max(prop.y, 0.0f) * 0.08f, 0);
    Animator& animator = object.Add<Animator>();
    // Starts and ends at the same position, so the loop has no jump.
    animator.AddState("Bob", 4).Loop().Position(object, {{0, position}, {2, crest}, {4, position}});
    object.Add<AnimationBehaviour>(animator, "Bob", AnimationBehaviour::Options{.random = true});
  }

  SceneObject& _root;
  const ParkPlan& _plan;
  int _ascend;
  const LayoutPlan& _layout;
  Scenery& _scenery;
  MeshBuilder _ground;
  NavGeometry _walkable;
  // The fixed seed gives the paving the same shades each time a park is built.
  Random _random{1};
};

}  // namespace

void BuildParkGrounds(SceneObject& root, const ParkPlan& plan, int ascend) {
  GroundsBuilder(root, plan, ascend).Build();
}

}  // namespace Vantoly
