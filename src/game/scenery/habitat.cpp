/*
 * Builds an enclosure's look at one tier as a child object with static scenery and a herd that
 * moves. The habitat's own props go in first, because their footprints decide where scatter may
 * lie and where animals may walk; trimmings, fence, ground and scatter follow. One random source,
 * seeded by the animal's index, is drawn from in a fixed order, which keeps the look the same from
 * tier to tier. The herd then steps a pasture each frame and copies its grazers onto the model
 * renderers.
 */
#include "game/scenery/habitat.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <span>

#include "engine/core/time.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/geometry/models.h"
#include "engine/world/model_renderer.h"
#include "engine/world/scenery.h"
#include "framework/prelude.h"
#include "game/scenery/animals.h"
#include "game/scenery/habitat_plans.h"
#include "game/scenery/pasture.h"

namespace Vantoly {
namespace {

constexpr float kGroundHeight = 0.05f;
// A hundredth above the ground, so that patches are not lost in its surface; scatter and animals
// stand at this height too.
constexpr float kPatchHeight = 0.06f;
constexpr float kFenceOffset = 3.85f;
constexpr float kInsideFence = 3.7f;
// Parts of props up to this height only keep scatter away, while parts above it stand in the
// animals' way.
constexpr float kStepOverHeight = 0.25f;
constexpr int kPatchCount = 7;
// Scatter is tried 30 times at tier 0 and 44 times at tier 7; spots under props are dropped.
constexpr int kFirstScatterCount = 30;
constexpr int kScatterPerTier = 2;
/// Noses and tails may reach a little beyond the room that an animal keeps to itself.
constexpr float kBodyPartOfLength = 0.8f;
constexpr float kDistancePerStride = 0.45f;

/// Shows each of a pasture's animals as a child of its object.
class Herd final : public Component {
 public:
  explicit Herd(Pasture pasture) : _pasture(std::move(pasture)) {}

  // Adds a grazer and its body together, so that one index serves both lists. A model 2 long and
  // 0.6 wide at scale 1.5 measures 3 by 0.9 and keeps a radius of 3 / 2 * 0.8 = 1.2.
  void AddAnimal(const std::shared_ptr<const Mesh>& mesh, float scale) {
    const Vec3 size = mesh->bounds.Size() * scale;
    _pasture.AddGrazer(std::max(size.x, size.z) / 2 * kBodyPartOfLength,
                       mesh->gait.strideRate * kDistancePerStride * scale);
    _bodies.emplace_back(Object().AddChild("Animal").SetLocalScale(Vec3(scale)).Add<ModelRenderer>(mesh));
    // Places the body at once, or it would stand at the plot's origin until it first walks.
    Show(_bodies.size() - 1);
  }

 private:
  void Update() override {
    _pasture.Step(Time::Delta());
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
      // The body still counts as walking in the frame in which its grazer stops, so it is shown
      // once more, at its resting place and with its gait ended. After that it is skipped until it
      // walks again.
      if (_pasture.Grazers()[i].IsWalking() || _bodies[i]->IsWalking()) Show(i);
    }
  }

  void Show(std::size_t index) {
    const Pasture::Grazer& grazer = _pasture.Grazers()[index];
    ModelRenderer& body = *_bodies[index];
    body.SetWalking(grazer.IsWalking());
    body.Object()
        .SetLocalPosition({grazer.position.x, kPatchHeight, grazer.position.y})
        .SetLocalRotation(FromEuler({0, grazer.headingDegrees, 0}));
  }

  Pasture _pasture;
  std::vector<Ref<ModelRenderer>> _bodies;
};

Vec3 RandomSpot(Random& random, float reach) {
  return {random.Range(-reach, reach), kPatchHeight, random.Range(-reach, reach)};
}

void AddGround(Scenery& scenery, const HabitatPlan& plan, Random& random) {
  MeshBuilder builder;
  builder.Add(Shapes::Polygon(Shapes::RoundedRectangle(Vec2(kPlotSize), 0.2f), kGroundHeight),
              PaletteColor(plan.ground));

  const Color patchColor = Lerp(PaletteColor(plan.ground), PaletteColor(plan.patches), 0.6f);
  for (int i = 0; i < kPatchCount; ++i) {
    const Vec2 size{random.Range(1.2f, 2.4f), random.Range(1.2f, 2.4f)};
    // The centre stays 1.2 short of the fence's inside, which is half the greatest patch size.
    builder.Add(Shapes::Disc(size, 11), patchColor, {.at = RandomSpot(random, kInsideFence - 1.2f)});
  }
  scenery.Add(std::make_shared<const Mesh>(builder.Build()));
}

void AddFence(Scenery& scenery, const HabitatPlan& plan) {
  constexpr int kPiecesPerSide = 8;
  // Eight pieces share 7.7 units, so each model, one unit long, is scaled to 0.9625.
  constexpr float kLength = 2 * kFenceOffset / kPiecesPerSide;
  const std::shared_ptr<const Mesh> piece = FindModel(plan.fence);
  for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
    for (int i = 0; i < kPiecesPerSide; ++i) {
      // Spots are laid out along the +z side and then swung about the plot's middle to make the
      // other three.
      const Vec3 spot{(static_cast<float>(i) + 0.5f) * kLength - kFenceOffset, kGroundHeight, kFenceOffset};
      scenery.Add(piece, FromEuler({0, yaw, 0}) * spot, yaw, kLength);
    }
  }
}

void AddProps(Scenery& scenery, const PropsByTier& tiers, int tier) {
  std::vector<HabitatProp> props;
  // One list more than the tier's number, since tier 0 has a list of its own.
  for (const std::vector<HabitatProp>& added : std::span(tiers).first(static_cast<std::size_t>(tier) + 1)) {
    // Earlier props go before the new ones are added, so two props on one spot within the same
    // tier both stay. Spots must match exactly.
    std::erase_if(props,
                  [&](const HabitatProp& old) { return std::ranges::count(added, old.at, &HabitatProp::at) > 0; });
    props.insert(props.end(), added.begin(), added.end());
  }
  for (const HabitatProp& prop : props) {
    scenery.Add(FindModel(prop.model), {prop.at.x, kGroundHeight, prop.at.y}, prop.turn, prop.scale);
  }
}

/// The ground under whatever part of a piece lies between two heights.
std::optional<Rect> Footprint(const Scenery::Piece& piece, float low, float high) {
  std::vector<Vec3> points;
  for (const MeshVertex& vertex : piece.mesh->vertices) points.emplace_back(piece.placement * Vec4(vertex.position, 1));

  std::optional<Rect> footprint;
  const std::vector<std::uint32_t>& indices = piece.mesh->indices;
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const Vec3 min = glm::min(points[indices[i]], glm::min(points[indices[i + 1]], points[indices[i + 2]]));
    const Vec3 max = glm::max(points[indices[i]], glm::max(points[indices[i + 1]], points[indices[i + 2]]));
    // A triangle that only reaches into the range counts with its whole extent: one from 0.1 to
    // 0.9 high is in the footprint both for 0 to 0.25 and for 0.25 upwards.
    if (max.y < low || min.y > high) continue;
    const Rect under{{min.x, min.z}, {max.x, max.z}};
    footprint = footprint ? Rect{glm::min(footprint->min, under.min), glm::max(footprint->max, under.max)} : under;
  }
  return footprint;
}

std::vector<Rect> Footprints(const Scenery& scenery, float low, float high) {
  std::vector<Rect> footprints;
  for (const Scenery::Piece& piece : scenery.Pieces()) {
    if (const std::optional<Rect> footprint = Footprint(piece, low, high)) footprints.push_back(*footprint);
  }
  return footprints;
}

void AddScatter(Scenery& scenery, const HabitatPlan& plan, int tier, const std::vector<Rect>& taken, Random& random) {
  for (int i = 0; i < kFirstScatterCount + kScatterPerTier * tier; ++i) {
    // Spot, model and yaw are all drawn before the test, so a piece that is dropped uses up the
    // same random numbers as one that is kept. Otherwise a new prop would shift all the scatter
    // after it.
    const Vec3 spot = RandomSpot(random, kInsideFence - 0.2f);
    const std::string& model = random.Pick(plan.scatter);
    const float yaw = random.Range(0.0f, 360.0f);
    const auto covers = [&](const Rect& rect) { return rect.Contains({spot.x, spot.z}); };
    if (std::ranges::none_of(taken, covers)) scenery.Add(FindModel(model), spot, yaw);
  }
}

}  // namespace

SceneObject& AddHabitat(SceneObject& parent, int animalIndex, int tier) {
  tier = std::clamp(tier, 0, kHabitatTierCount - 1);
  const HabitatPlans& plans = HabitatPlans::Instance();
  // An index outside the list throws here, before anything has been added to the parent.
  const Animal& animal = Animals().at(static_cast<std::size_t>(animalIndex));
  const HabitatPlan& plan = plans.habitats.at(animal.habitat);
  const std::shared_ptr<const Mesh> body = FindModel(animal.model);
  Random random(static_cast<std::uint64_t>(animalIndex));  // the same at every tier, so that what is there stays put

  SceneObject& habitat = parent.AddChild(fmt::format("Habitat{}", tier));
  Scenery& scenery = habitat.Add<Scenery>();
  AddProps(scenery, plan.tiers, tier);
  // Both footprints are taken while the scenery holds nothing but the habitat's own props. Any
  // later and the fence, trimmings and ground would count as well.
  const std::vector<Rect> covered = Footprints(scenery, 0, kStepOverHeight);
  // Parts wholly above the unscaled model's height are no obstacle, so animals can pass beneath
  // them.
  std::vector<Rect> obstacles = Footprints(scenery, kStepOverHeight, body->bounds.max.y);
  AddProps(scenery, plans.trimmings, tier);
  AddFence(scenery, plan);
  AddGround(scenery, plan, random);
  AddScatter(scenery, plan, tier, covered, random);

  const Rect area{Vec2(-kInsideFence), Vec2(kInsideFence)};
  Herd& herd = habitat.Add<Herd>(Pasture(area, std::move(obstacles), random.NextBits()));
  for (const HerdMember& member : plans.herds.at(plan.herd)) {
    if (member.tier <= tier) herd.AddAnimal(body, member.scale);
  }
  return habitat;
}

}  // namespace Vantoly
