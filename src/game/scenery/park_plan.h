#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/data/json_fields.h"
#include "framework/prelude.h"

// The records of assets/park/plan.json. A `Vec2` is a point or a size on the ground, (x, z); colours are palette names.

namespace Vantoly {

/// A column and a row of the park's grid.
using Cell = glm::ivec2;

[[nodiscard]] inline Vec3 OnGround(Vec2 point, float y = 0) { return {point.x, y, point.y}; }

enum class PropMotion {
  Still,
  Turning,  ///< its limbs move
  Bobbing,  ///< on the water or in the air
};
ENUM_NAMES(PropMotion, Still, Turning, Bobbing);

/// A model, or a row of them.
struct Prop {
  std::string model;
  Vec2 at{0};
  float y = 0;
  /// Degrees; at 0 it faces +z.
  float turn = 0;
  float scale = 1;
  int repeat = 1;
  Vec2 step{0};
  /// Copies evenly around the middle of its set.
  int ring = 1;
  /// The box on the ground that visitors walk around.
  std::optional<Vec2> blocks;
  PropMotion motion = PropMotion::Still;

  JSON_FIELDS(model, at, y, turn, scale, repeat, step, ring, blocks, motion)
  void Validate() const;
};

/// A flat rectangle of colour with rounded corners.
struct Patch {
  Vec2 at{0};
  Vec2 size{1};
  float radius = 0;
  std::string color = "grass";
  float y = 0;
  int repeat = 1;
  Vec2 step{0};

  JSON_FIELDS(at, size, radius, color, y, repeat, step)
  void Validate() const;
};

/// Scenery that belongs together, placed about its own middle.
struct ScenerySet {
  /// These get a kerb, and visitors keep off them.
  std::vector<Patch> lawns;
  std::vector<Patch> patches;
  std::vector<Prop> props;

  JSON_FIELDS(lawns, patches, props)
};

/// Equal square islands with paths between and around them.
struct GridPlan {
  Vec2 origin{0};
  float islandSize = 1;
  float pathWidth = 1;

  [[nodiscard]] float Pitch() const { return islandSize + pathWidth; }
  [[nodiscard]] Vec2 CenterOf(Cell cell) const { return origin + Vec2(cell) * Pitch(); }
  JSON_FIELDS(origin, islandSize, pathWidth)
};

/// An island that holds no enclosure.
struct GardenPlan {
  Cell cell{0};
  std::string set;

  JSON_FIELDS(cell, set)
};

/// A band of the coast: everything south of a wavy line.
struct ShorePlan {
  std::string color;
  float z = 0;
  float wave = 0;

  JSON_FIELDS(color, z, wave)
};

/// What grows wherever the park does not.
struct ForestPlan {
  /// It reaches this far beyond the fence: farther than the camera ever sees.
  float depth = 0;
  float spacing = 1;
  float southEdge = 0;
  std::vector<std::string> trees;
  std::vector<std::string> undergrowth;
  /// These line the fence.
  std::vector<std::string> shrubs;

  JSON_FIELDS(depth, spacing, southEdge, trees, undergrowth, shrubs)
  void Validate() const;
};

/// The way in and the way out. The gate and the exit stand in the south fence.
struct EntrancePlan {
  Vec2 forecourtMin{0};
  Vec2 forecourtMax{0};
  Vec2 gate{0};
  float gateWidth = 0;
  /// The x of each lane.
  std::vector<float> lanes;
  Vec2 exit{0};
  float exitWidth = 0;
  std::vector<Vec2> entries;
  std::vector<Vec2> halls;
  std::vector<Vec2> mapExits;

  JSON_FIELDS(forecourtMin, forecourtMax, gate, gateWidth, lanes, exit, exitWidth, entries, halls, mapExits)
  void Validate() const;
};

/// Where a vehicle comes from, stops and goes to.
struct RoutePlan {
  Vec2 from{0};
  Vec2 stop{0};
  Vec2 to{0};
  float arrivalSeconds = 2;
  float departureSeconds = 2;

  JSON_FIELDS(from, stop, to, arrivalSeconds, departureSeconds)
};

struct BusLinePlan {
  RoutePlan route;
  /// Where the passengers step off.
  Vec2 door{0};
  Prop station;
  /// By capacity, smallest first.
  std::vector<std::string> bodies;
  std::string superBody;

  JSON_FIELDS(route, door, station, bodies, superBody)
  void Validate() const;
};

struct CrowdPlan {
  int poolSize = 1;
  float scale = 1;
  std::vector<std::string> bodies, hairstyles, hats;
  std::vector<Color> skinColors;
  std::vector<std::string> topColors, bottomColors, hairColors, hatColors;

  JSON_FIELDS(poolSize, scale, bodies, hairstyles, hats, skinColors, topColors, bottomColors, hairColors, hatColors)
  void Validate() const;
};

/// Sizes are half the screen's height in world units.
struct CameraPlan {
  Vec3 angles{0};
  float size = 1;
  float minSize = 1;
  float maxSize = 1;
  float celebrationSize = 1;

  JSON_FIELDS(angles, size, minSize, maxSize, celebrationSize)
  void Validate() const;
};

/// The park of one ascend level.
struct LayoutPlan {
  Cell firstCell{0};
  Cell lastCell{0};
  std::string paving;
  std::string accent;
  /// How far every other flagstone is tinted with the accent, from 0 to 1.
  float checker = 0.1f;
  /// A model one unit long.
  std::string fence;
  /// The set under and around each enclosure.
  std::string plotSet;
  /// Sets placed at the world's origin.
  std::vector<std::string> sets;
  /// Replaces, or adds to, the gardens of the parks before it.
  std::vector<GardenPlan> gardens;
  /// The camera rig's bounds, and its place when this park opens.
  Vec3 cameraMin{0};
  Vec3 cameraMax{0};
  Vec3 cameraStart{0};

  [[nodiscard]] bool Contains(Cell cell) const { return glm::clamp(cell, firstCell, lastCell) == cell; }
  JSON_FIELDS(firstCell, lastCell, paving, accent, checker, fence, plotSet, sets, gardens, cameraMin, cameraMax,
              cameraStart)
  void Validate() const;
};

/// Where everything in the park stands.
struct ParkPlan {
  /// The packaged plan, loaded on first use.
  [[nodiscard]] static const ParkPlan& Instance();

  GridPlan grid;
  std::vector<Cell> enclosures;
  float plotScale = 1;
  std::vector<Prop> shops;
  Prop office;
  Prop ascendSign;
  EntrancePlan entrance;
  BusLinePlan busLine;
  RoutePlan vipBoat;
  CrowdPlan crowd;
  CameraPlan camera;
  std::vector<ShorePlan> shores;
  ForestPlan forest;
  std::vector<LayoutPlan> layouts;
  std::map<std::string, ScenerySet> sets;

  JSON_FIELDS(grid, enclosures, plotScale, shops, office, ascendSign, entrance, busLine, vipBoat, crowd, camera, shores,
              forest, layouts, sets)
  void Validate() const;
};

}  // namespace Vantoly
