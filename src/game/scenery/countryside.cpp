#include "game/scenery/countryside.h"

#include "engine/data/random.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/geometry/models.h"

namespace Vantoly {
namespace {

/// Land and sea go on for this far, which not even a very wide window sees past.
constexpr float kHorizon = 240;
constexpr float kMeadowY = -0.2f;
constexpr float kLayerGap = 0.012f;
/// Trees keep this far from the paving, and undergrowth a third of it.
constexpr float kClearing = 5;
/// This close to the park, which is where the player looks, there are no glades.
constexpr float kTreeBelt = 14;

void AddQuad(MeshBuilder& ground, Vec2 northWest, Vec2 northEast, float south, float y, Color color) {
  const Vec3 corners[] = {
      {northWest.x, y, south}, OnGround(northWest, y), OnGround(northEast, y), {northEast.x, y, south}};
  ground.AddFace(corners, color);
}

/// The coast's bands lie above the meadow and its two shades of mottling.
float ShoreY(size_t band) { return kMeadowY + kLayerGap * static_cast<float>(band + 3); }

/// Each band reaches a little way under the next, and the last one to the horizon.
void AddCoast(MeshBuilder& ground, const std::vector<ShorePlan>& shores) {
  constexpr int kStep = 2;
  constexpr int kReach = static_cast<int>(kHorizon);
  for (size_t i = 0; i < shores.size(); ++i) {
    const ShorePlan& shore = shores[i];
    const auto edgeAt = [&](int at) {
      const auto x = static_cast<float>(at);
      return Vec2(x, shore.z + shore.wave * (std::sin(x * 0.17f) + 0.5f * std::sin(x * 0.41f + shore.z * 0.3f)));
    };
    const float south = i + 1 < shores.size() ? shores[i + 1].z - 2 * shores[i + 1].wave : -kHorizon;
    for (int x = -kReach; x < kReach; x += kStep) {
      AddQuad(ground, edgeAt(x), edgeAt(x + kStep), south, ShoreY(i), PaletteColor(shore.color));
    }
  }
}

/// Pale wavelets all over the open water, between those two x.
void AddRipples(MeshBuilder& ground, const std::vector<ShorePlan>& shores, float west, float east, float depth) {
  constexpr float kWaterPerRipple = 22;
  constexpr Vec2 kCrest[] = {{-1, 0}, {-0.5f, 0.18f}, {0, 0}, {0.5f, 0.18f}, {1, 0}};
  if (shores.empty()) return;

  const Shape ripple = Shapes::Ribbon(kCrest, 0.16f);
  const Color color = Lerp(PaletteColor(shores.back().color), PaletteColor("white"), 0.5f);
  const float north = shores.back().z - 2 * shores.back().wave;
  Random random(1);
  for (int i = 0; i < static_cast<int>((east - west) * depth / kWaterPerRipple); ++i) {
    const Vec3 at(random.Range(west, east), ShoreY(shores.size()), north - random.Range(0.0f, depth));
    ground.Add(ripple, color, {.at = at, .scale = Vec3(random.Range(0.7f, 1.4f))});
  }
}

float DistanceTo(const Rect& area, Vec2 point) { return glm::distance(point, glm::clamp(point, area.min, area.max)); }

/// From -1 to 1, changing over tens of units: trees stand in groves, with glades between them.
float Woodedness(Vec2 at) { return std::sin(at.x * 0.16f + 2 * std::sin(at.y * 0.07f)) * std::sin(at.y * 0.15f + 1); }

/// Every spot has its own chance, so the forest stays as it is while the park grows into it.
Random ChanceAt(int x, int z) { return Random(static_cast<uint64_t>(x * 7919 + z * 104729 + 1'000'000'007)); }

void Plant(Scenery& scenery, const std::string& model, Vec2 at, float leastScale, Random& random) {
  scenery.Add(FindModel(model), OnGround(at, kMeadowY), random.Range(0.0f, 360.0f),
              leastScale * random.Range(1.0f, 1.5f));
}

void AddForest(Scenery& scenery, MeshBuilder& ground, const ForestPlan& forest, const Rect& park,
               const Rect& forecourt) {
  const Color grass = PaletteColor("grass");
  const Color mottles[] = {Lerp(grass, PaletteColor("leaf"), 0.25f), Lerp(grass, PaletteColor("lime"), 0.35f)};
  const glm::ivec2 first(Vec2(park.min.x - forest.depth, 0) / forest.spacing);
  const glm::ivec2 last((park.max + forest.depth - Vec2(0, forest.southEdge)) / forest.spacing);

  for (int x = first.x; x <= last.x; ++x) {
    for (int z = first.y; z <= last.y; ++z) {
      Random random = ChanceAt(x, z);
      const Vec2 spot = Vec2(x, z + 0.4f) * forest.spacing + Vec2(0, forest.southEdge);
      const Vec2 at = spot + random.InsideUnitCircle() * forest.spacing * 0.4f;
      const float room = std::min(DistanceTo(park, at), DistanceTo(forecourt, at));
      if (room < kClearing / 3) continue;

      const bool isTree = room > kClearing && random.Chance(room < kTreeBelt ? 0.85f : 0.7f + 0.45f * Woodedness(at));
      Plant(scenery, random.Pick(isTree ? forest.trees : forest.undergrowth), at, 1.3f, random);

      const int mottle = random.Range(0, 5);
      if (mottle >= std::ssize(mottles)) continue;
      const float turn = random.Range(0.0f, 180.0f);
      const float y = kMeadowY + kLayerGap * static_cast<float>(mottle + 1);
      ground.Add(Shapes::Disc(Vec2(2, 1.4f) * forest.spacing, 12), mottles[mottle], {OnGround(at, y), {0, turn, 0}});
    }
  }
}

/// A close row of shrubs along the outside of a fence, with a row of trees behind it. `from` to `to` runs clockwise.
void AddBorder(Scenery& scenery, const ForestPlan& forest, Vec2 from, Vec2 to) {
  constexpr float kShrubSpacing = 1.5f;
  const Vec2 along = glm::normalize(to - from);
  const Vec2 outwards(-along.y, along.x);
  Random random(1);
  for (int i = 0; i <= static_cast<int>(glm::distance(from, to) / kShrubSpacing); ++i) {
    const Vec2 at = from + along * (kShrubSpacing * static_cast<float>(i));
    Plant(scenery, random.Pick(forest.shrubs), at + outwards * random.Range(1.2f, 1.6f), 1.1f, random);
    if (i % 2 == 0) Plant(scenery, random.Pick(forest.trees), at + outwards * random.Range(2.9f, 4.0f), 1.2f, random);
  }
}

}  // namespace

void AddCountryside(Scenery& scenery, const ParkPlan& plan, const Rect& park, const Rect& forecourt) {
  MeshBuilder ground;
  AddQuad(ground, {-kHorizon, kHorizon}, {kHorizon, kHorizon}, 0, kMeadowY, PaletteColor("grass"));
  AddCoast(ground, plan.shores);
  AddRipples(ground, plan.shores, park.min.x - plan.forest.depth, park.max.x + plan.forest.depth, plan.forest.depth);
  AddForest(scenery, ground, plan.forest, park, forecourt);
  AddBorder(scenery, plan.forest, park.min, {park.min.x, park.max.y});
  AddBorder(scenery, plan.forest, {park.min.x, park.max.y}, park.max);
  AddBorder(scenery, plan.forest, park.max, {park.max.x, park.min.y});
  scenery.Add(std::make_shared<const Mesh>(ground.Build()));
}

}  // namespace Vantoly
