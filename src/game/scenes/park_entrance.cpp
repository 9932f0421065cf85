// The ways into the park: its gates and lanes, the bus line and the VIP boat.

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/world/collider.h"
#include "engine/world/model_renderer.h"
#include "engine/world/particle_system.h"
#include "engine/world/world_sprite.h"
#include "engine/world/world_text.h"
#include "game/buses/bus_animator_event.h"
#include "game/economy/static_strings.h"
#include "game/effects/fx_controller.h"
#include "game/entry/entry_queue_controller.h"
#include "game/scenes/park_builder.h"
#include "game/scenes/park_pieces.h"
#include "game/taps/panel_openers.h"
#include "game/taps/vip_boat_behaviour.h"
#include "presentation/theme/style.h"

namespace Vantoly {
namespace {

using namespace ParkPieces;

constexpr float kBoothScale = 1.2f;
constexpr float kBusScale = 1.2f;
constexpr float kBoatScale = 1.5f;
constexpr float kTowerWidth = 1;
constexpr float kSwingSeconds = 1.4f;

/// Gives a vehicle the states "Away", in which it is hidden, "Arriving" and "Leaving"; answers the arrival.
AnimatorState& AddRoute(Animator& animator, SceneObject& vehicle, const RoutePlan& route) {
  const Vec3 from = OnGround(route.from), stop = OnGround(route.stop), to = OnGround(route.to);
  vehicle.SetLocalPosition(from).SetActive(false);
  // The heading comes from the way in, with 0 along +z: coming from x = -10 to a stop at x = 0 on
  // the same z gives atan2(10, 0), or 90 degrees. It is set only here, so the vehicle also leaves
  // with this heading, and a way out that bends from the way in would make it slide sideways.
  vehicle.SetLocalRotation(FromEuler({0, glm::degrees(std::atan2(stop.x - from.x, stop.z - from.z)), 0}));

  animator.AddState("Away").Active(vehicle, {{0, false}});
  // No track here shows the vehicle, so this state counts on an earlier one having done so. It
  // starts from the stop, speeds up, and then passes to "Away", which hides the vehicle.
  animator.AddState("Leaving", route.departureSeconds)
      .Position(vehicle, {{0, stop}, {route.departureSeconds, to, Ease::InQuad}})
      .Then("Away");
  // There is no follow-up state, so the vehicle waits at the stop until a trigger sends it on.
  // This state is added last so that it can be returned, and the caller can attach events to the
  // arrival.
  return animator.AddState("Arriving", route.arrivalSeconds)
      .Active(vehicle, {{0, true}})
      .Position(vehicle, {{0, from}, {route.arrivalSeconds, stop, Ease::OutQuad}});
}

/// A leaf hangs on each tower, over the visitors' heads, and swings into the park.
void AddGateLeaf(SceneObject& gates, float x, AnimatorState& opening, AnimatorState& closing) {
  // One model serves both sides: the right leaf is the left one turned by 180 degrees. The left
  // swings from 0 to -100 and the right from 180 to 280, opposite turns that bring both to the
  // same side of the gate.
  const Vec3 shut(0, x < 0 ? 0 : 180, 0);
  const Vec3 wide = shut + Vec3(0, x < 0 ? -100 : 100, 0);
  ModelRenderer& renderer = AddMoving(gates, "gate_leaf");
  renderer.SetShadow(false);
  SceneObject& leaf = renderer.Object().SetLocalPosition({x, 0, 0}).SetLocalRotation(FromEuler(shut));
  // The ease shoots a little past the wide pose and settles back. Both states share the two poses,
  // so closing starts just where opening ended.
  opening.Rotation(leaf, {{0, shut}, {kSwingSeconds, wide, Ease::OutBack}});
  closing.Rotation(leaf, {{0, wide}, {kSwingSeconds, shut}});
}

/// From "OpenTheGates" to "CloseTheGates" the leaves stand wide and balloons fly at the towers, under fireworks.
Animator& AddOpenGatesShow(SceneObject& gates, float width) {
  SceneObject& show = AddHidden(gates, "OpenGatesShow");
  AddFireworkSounds(show);
  // AddParticles returns a hidden child, so it is switched on here; otherwise it would stay hidden
  // when the show appears.
  AddParticles(show, "Confetti", ParticleEffect::Confetti(), 1.6f).SetLocalPosition({0, 4, 0}).SetActive(true);

  Animator& animator = gates.Add<Animator>();
  animator.AddState("Closed").Active(show, {{0, false}});
  // Nothing follows this state, so the show runs until "CloseTheGates" is triggered.
  AnimatorState& open = animator.AddState("Open", kSwingSeconds).Active(show, {{0, true}});
  // The show is not hidden here but in "Closed", so fireworks and confetti go on for the 1.4 s
  // that the leaves need to swing shut.
  AnimatorState& closing = animator.AddState("Closing", kSwingSeconds).Then("Closed");
  for (const float x : {-width / 2, width / 2}) {
    // copysign moves the hinge inwards by the width of a tower on either side: with a gate 10
    // wide, x = -5 becomes -4 and x = 5 becomes 4.
    AddGateLeaf(gates, x - std::copysign(kTowerWidth, x), open, closing);
    show.AddChild("Launcher").SetLocalPosition({x, 0, 0}).Add<ParticleSystem>(ParticleEffect::Fireworks());
    // The animation scales this holder from 0 to 1 and back, while the model below it keeps its
    // own scale of 2.
    SceneObject& balloons = show.AddChild("Balloons").SetLocalPosition({x, 0, -1.8f});
    AddMoving(balloons, "balloons", 2);
    open.UniformScale(balloons, {{0, 0}, {0.6f, 1, Ease::OutBack}});
    closing.UniformScale(balloons, {{0, 1}, {0.3f, 0}});
  }
  return animator.OnTrigger("OpenTheGates", "Open").OnTrigger("CloseTheGates", "Closing");
}

}  // namespace

void ParkBuilder::AddGates() {
  const EntrancePlan& entrance = _plan.entrance;
  SceneObject& gates = _scene.Add("EntryGate").SetLocalPosition(OnGround(entrance.gate));
  // The centre lies at half the height, 3.25 of 6.5, so the box stands on the ground.
  gates.Add<Collider>(Vec3(0, 3.25f, -1.5f), Vec3(entrance.gateWidth, 6.5f, 5));
  gates.Add<EntryQueueBehaviour>(_ui.uiController);
  _fx->_gatesTransf = gates;

  _park.entryQueue->_normalGate = AddStill(gates, "entrance_arch");
  // Both gates stand on the same spot, so only one may be active at a time; the normal one is at
  // the start.
  _park.entryQueue->_goldenGate = AddStill(gates, "golden_gate");
  _park.entryQueue->_goldenGate->SetActive(false);
  for (int lane = 0; lane < std::ssize(entrance.lanes); ++lane) AddLane(gates, lane);
  // Kept for AddBoostOffers, which hands this animator to the open-gates offer, so the gates must
  // be built before the offers.
  _gatesAnimator = AddOpenGatesShow(gates, entrance.gateWidth);
}

void ParkBuilder::AddLane(SceneObject& parent, int index) {
  SceneObject& lane = parent.AddChild(fmt::format("Lane{}", index));
  // The plan gives the lanes in world coordinates, so the world position is set, although the lane
  // is a child of the gates. As a local position the place of the gate would be added a second
  // time. The y of a plan point is the z of the world.
  lane.SetPosition({_plan.entrance.lanes[index], 0, _plan.entrance.gate.y});
  SceneObject& firstPlace = lane.AddChild("FirstPlace").SetLocalPosition({0, 0, -0.7f});
  // The name comes from the queue controller's own constant, so both sides keep using the same
  // one.
  AddParticles(lane, EntryQueueController::kLevelUpParticleName, ParticleEffect::StarBurst())
      .SetLocalPosition({0, 1, 0});

  // The three booths share one spot, and the lane starts with the locked one showing.
  SceneObject& closed = AddStill(lane, "booth_locked", kBoothScale);
  SceneObject& open = AddStill(lane, "booth", kBoothScale);
  SceneObject& golden = AddStill(lane, "booth_golden", kBoothScale);
  open.SetActive(false);
  golden.SetActive(false);
  // Lanes are added in the order of the plan, so an index means the same lane in both lists. The
  // normal and the golden entry share the locked booth and the first place in the queue.
  _park.entryQueue->_physicalLanes.push_back({open, closed, firstPlace});
  _park.entryQueue->_physicalGoldenLanes.push_back({golden, closed, firstPlace});
}

void ParkBuilder::AddBusLine() {
  const BusLinePlan& line = _plan.busLine;
  BusController& buses = *_park.bus;
  SceneObject& root = _scene.Add("BusLine");

  for (auto* bodies : {&buses._bus1Visuals, &buses._bus2Visuals}) {
    SceneObject& bus = root.AddChild("Bus");
    // Both buses get every body in the order of the plan, so an index picks the same model in
    // either list.
    for (const std::string& model : line.bodies) bodies->emplace_back(AddMoving(bus, model, kBusScale).Object());
    buses._busAnimators.emplace_back(AddBus(bus));
  }
  SceneObject& superBus = root.AddChild("SuperBus");
  AddMoving(superBus, line.superBody, kBusScale);
  buses._superBusAnimator = AddBus(superBus);

  // The tap area takes in the bus that stands beside the shelter.
  SceneObject& station = MakeTappable(root.AddChild("BusStation"), line.station);
  // The bay is a child of the station but is placed in world coordinates, at the point where the
  // buses stop, wherever the station stands and however it is turned.
  SceneObject& bay = station.AddChild("BusBay").SetPosition(OnGround(line.route.stop));
  bay.Add<Collider>(Vec3(0, 1, 0), Vec3(7, 2.4f, 2.6f));
  // Each area has its own collider, so each needs the behaviour for a tap on it to count.
  for (SceneObject* area : {&station, &bay}) area->Add<BusStationBehaviour>(_ui.uiController);

  SceneObject& clock = root.AddChild("BusCountdown").SetLocalPosition(OnGround(line.station.at, 4));
  // Turned like the camera, the icon and the digits are seen flat, without slant.
  clock.SetLocalRotation(FromEuler(_plan.camera.angles));
  clock.AddChild("Icon").SetLocalPosition({-0.6f, 0, 0}).Add<WorldSprite>(FindSprite("icons/stopwatch.svg"), 1.15f);
  TextStyle style = Theme::OutlinedText(Theme::kHeadingSize);
  // The text grows to the right, so the gap to the icon stays the same when the countdown goes
  // from 10 to 9.
  style.align = HorizontalAlign::Left;
  buses._textTimer = clock.AddChild("Seconds").Add<WorldText>("0", style, 1);
}

// Gives a bus its route and an extra state in which it is already at the stop. "Away" has no
// trigger: a bus gets there by finishing "Leaving".
Animator& ParkBuilder::AddBus(SceneObject& bus) {
  // The animator stays active beside the bus that it hides.
  SceneObject& driver = bus.Parent()->AddChild(bus.Name() + "Driver");
  Animator& animator = driver.Add<Animator>();
  BusAnimatorEvent& receiver = driver.Add<BusAnimatorEvent>(_park.bus);
  const RoutePlan& route = _plan.busLine.route;

  // The gate opens at the moment the bus comes to rest, which is the end of "Arriving".
  AddRoute(animator, bus, route).Event(route.arrivalSeconds, &receiver, &BusAnimatorEvent::OpenGate);
  // Puts the bus at the stop without a drive. The event at 0 stands in for the arrival, so that
  // the gate opens this way too.
  animator.AddState("StandingBy")
      .Active(bus, {{0, true}})
      .Position(bus, {{0, OnGround(route.stop)}})
      .Event(0, &receiver, &BusAnimatorEvent::OpenGate);
  return animator.OnTrigger(StaticStrings::BusArriving, "Arriving")
      .OnTrigger(StaticStrings::BusStandBy, "StandingBy")
      .OnTrigger(StaticStrings::BusLeaving, "Leaving");
}

/// The berth's animator brings the boat in on "Show" and sends it off on "Hide".
void ParkBuilder::AddVipBoat() {
  // The berth is left at the origin, so the route's points, which are set as local positions of
  // the boat, are also its world positions.
  SceneObject& berth = _scene.Add("VIPBerth");
  SceneObject& boat = berth.AddChild("VIPBoat");
  AddMoving(boat, "vip_boat", kBoatScale).SetShadow(false);
  boat.Add<Collider>(Vec3(0, 2, 0), Vec3(4, 5, 8));
  _vipBoat = boat.Add<VIPBoatBehaviour>(_ui.uiController);

  // The animator sits on the berth because the boat is inactive while away, and "Show" has to
  // reach an animator that is awake. AddBoostOffers finds it by looking up through the boat's
  // parents.
  Animator& animator = berth.Add<Animator>();
  AddRoute(animator, boat, _plan.vipBoat);
  animator.OnTrigger("Show", "Arriving").OnTrigger("Hide", "Leaving");
}

}  // namespace Vantoly
