// What there is to see and to tap inside the park: enclosures, shops, the office and the ascend sign.

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/geometry/models.h"
#include "engine/world/collider.h"
#include "engine/world/model_renderer.h"
#include "engine/world/particle_system.h"
#include "game/buses/bus_controller.h"
#include "game/economy/currency_controller.h"
#include "game/economy/idle_features_levels_prices_scriptable.h"
#include "game/economy/static_strings.h"
#include "game/enclosures/enclos_behaviour.h"
#include "game/enclosures/enclos_controller.h"
#include "game/hud/ui_controller.h"
#include "game/park/ascend_controller.h"
#include "game/park/park_size.h"
#include "game/scenery/habitat.h"
#include "game/scenery/on_first_show.h"
#include "game/scenes/park_builder.h"
#include "game/scenes/park_pieces.h"
#include "game/shops/mini_shop_controller.h"
#include "game/shops/shop_behaviour.h"
#include "game/taps/panel_openers.h"

namespace Vantoly {
namespace {

using namespace ParkPieces;

/// Markers win a tap over whatever they float in front of.
constexpr int kMarkerPriority = 1;

/// Places on the paths along all four sides of an island, ordered so that one visitor never stands next to the last.
std::vector<Vec3> WatchingPlaces(Vec3 center, float islandSize) {
  constexpr int kPerSide = 7;
  constexpr int kCount = 4 * kPerSide;
  constexpr int kStride = 11;  // shares no factor with the count, so every place comes up

  std::vector<Vec3> places;
  for (int i = 0; i < kCount; ++i) {
    // The places run 0, 11, 22, 5 and so on, which puts the first four visitors on sides 0, 1, 3
    // and 0. A new count per side needs a stride that still shares no factor with the total.
    const int place = i * kStride % kCount;
    const int side = place / kPerSide;
    // The seven slots of a side map to -0.5 up to 0.5, with slot 3 in the middle.
    const float along = static_cast<float>(place % kPerSide) / (kPerSide - 1) - 0.5f;
    // For an island of 10 the places span -3.5 to 3.5 along the side and lie 5.4 from the centre,
    // which is 0.4 out on the path. The rotation below turns this one side into all four.
    const Vec3 offset(along * islandSize * 0.7f, 0, -islandSize / 2 - 0.4f);
    places.push_back(center + FromEuler({0, 90 * static_cast<float>(side), 0}) * offset);
  }
  return places;
}

/// A cloud of dust that hides an enclosure for a moment.
ParticleEffect BuildingDust() {
  return {.colors = {PaletteColor("white"), PaletteColor("cream")},
          .count = 70,
          .size = 4.5f,
          .lifetime = 1.1f,
          .minSpeed = 4,
          .maxSpeed = 26,
          .spreadDegrees = 100,
          .drag = 5};
}

}  // namespace

void ParkBuilder::AddEnclosures() {
  SceneObject& root = _scene.Add("Enclosures");
  for (int ascend = 0; ascend <= kLastAscend; ++ascend) {
    SceneObject& group = AddHidden(root, fmt::format("AddedByAscend{}", ascend));
    _park.ascend->_enclosAscendObjects.emplace_back(group);
    // Counts are running totals: with 4 enclosures and then 6, the second group gets 4 and 5. The
    // first pass asks for the count at -1, which has to be 0. Since the indices rise without gaps,
    // an enclosure's place in _enclosBehaviours equals its index.
    for (int index = EnclosCountAt(ascend - 1); index < EnclosCountAt(ascend); ++index) {
      _park.enclos->_enclosBehaviours.emplace_back(AddEnclosure(group, index));
    }
  }
}

EnclosBehaviour& ParkBuilder::AddEnclosure(SceneObject& parent, int index) {
  const Vec3 center = OnGround(_plan.grid.CenterOf(_plan.enclosures[index]));
  SceneObject& object = parent.AddChild(fmt::format("Enclosure{}", index)).SetLocalPosition(center);
  // The scale applies to the collider and the looks below, whose sizes are in plot units. The
  // watching places are world positions worked out from the island's size, so it does not touch
  // them.
  object.SetLocalScale(Vec3(_plan.plotScale));
  object.Add<Collider>(Vec3(0, 0.75f, 0), Vec3(kPlotSize, 1.5f, kPlotSize));

  EnclosBehaviour& enclos = object.Add<EnclosBehaviour>();
  enclos._index = index;
  enclos._places = WatchingPlaces(center, _plan.grid.islandSize);
  enclos.enclosEvent.Add(_ui.uiController.Get(), &UiController::OpenEnclosInterface);

  // There is one look more than there are palliers, because tier 0 comes before the first: 3
  // palliers give tiers 0 to 3.
  for (int tier = 0; tier <= std::ssize(_prices.palliers); ++tier) {
    SceneObject& look = AddHidden(object, fmt::format("Tier{}", tier));
    // The habitat is built when its look is first shown, so tiers that are not reached cost no
    // models. The index and the tier are captured by value because the call comes long after this
    // loop has ended.
    look.Add<OnFirstShow>([index, tier](SceneObject& root) { AddHabitat(root, index, tier); });
    enclos._visuelPalliers.emplace_back(look);
  }
  enclos._visuelLock = AddStill(object, "plot_locked");
  enclos._visuelUndiscovered = AddStill(object, "plot_undiscovered");

  SceneObject& dust = AddParticles(object, "Dust", BuildingDust());
  Animator& animator = object.Add<Animator>();
  animator.AddState("Idle");
  // The dust starts at 0.7 s and the look is swapped at 0.95 s, behind the cloud. It stays on for
  // 1.3 s, longer than the 1.1 s that a particle lives, so keep these times in step with
  // BuildingDust.
  animator.AddState("Growing", 2)
      .Active(dust, {{0, false}, {0.7f, true}, {2, false}})
      .Event(0.95f, &enclos, &EnclosBehaviour::EventUpdateVisuel)
      .Then("Idle");
  enclos._animator = animator.OnTrigger(StaticStrings::ChangePallier, "Growing");
  return enclos;
}

void ParkBuilder::AddShops() {
  SceneObject& root = _scene.Add("Shops");
  for (int i = 0; i < std::ssize(_plan.shops); ++i) _shops->_shopBehaviours.emplace_back(AddShop(root, i));
}

ShopBehaviour& ParkBuilder::AddShop(SceneObject& parent, int index) {
  constexpr float kCoinHeight = 5.8f;
  SceneObject& object = MakeTappable(parent.AddChild(fmt::format("Shop{}", index)), _plan.shops[index]);
  Collider& area = *object.Get<Collider>();
  // The centre at 3.5 and the height of 7 make the box reach from the ground to 7, which is 1.2
  // above the point where the coin hangs.
  area.SetBox({0, kCoinHeight / 2 + 0.6f, 0}, {3.8f, kCoinHeight + 1.2f, 3.4f});  // the coin counts as the shop

  ShopBehaviour& shop = object.Add<ShopBehaviour>();
  shop._currencyController = _park.currency;
  shop._busController = _park.bus;
  // Four places side by side, 2.3 in front of the shop. They are stored in world space, so the
  // shop must already stand in its final place; moving it later would leave them behind.
  for (const float x : {-1.1f, -0.4f, 0.4f, 1.1f}) shop._crowdPositions.push_back(object.ToWorld({x, 0, 2.3f}));

  // The coin hangs under this hidden object and so appears and vanishes with it.
  shop._feedbackObject = AddHidden(object, "Ready").SetLocalPosition({0, kCoinHeight, 0});
  _landmarks.markerRenderers.emplace_back(AddHoppingMarker(*shop._feedbackObject, "coin", 1.9f));
  return shop;
}

void ParkBuilder::AddOfficeAndAscendSign() {
  MakeTappable(_scene.Add("Office"), _plan.office).Add<OfficeBehaviour>(_ui.uiController);
  MakeTappable(_scene.Add("AscendSign"), _plan.ascendSign).Add<AscendPanelBehaviour>(_ui.uiController);
}

SceneObject& ParkBuilder::AddUnlockMarker() {
  SceneObject& marker = _scene.Add("UnlockMarker").SetLocalPosition({0, 5.2f, 0});
  marker.SetActive(false);
  // The box starts at the marker's own height and reaches 4 up, so at the height set above it
  // spans 5.2 to 9.2. Its priority beats an enclosure's collider, which sets none, but loses to a
  // visitor's heart.
  marker.Add<Collider>(Vec3(0, 2, 0), Vec3(2.5f, 4, 2.5f)).SetPriority(kMarkerPriority);
  _landmarks.markerRenderers.emplace_back(AddHoppingMarker(marker, "marker", 2.5f));
  return marker;
}

}  // namespace Vantoly
