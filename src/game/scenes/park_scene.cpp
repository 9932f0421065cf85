/*
 * Builds the whole park in one run of ParkBuilder, from the plan and the price table. The steps
 * pass objects on to each other through the builder's members, so their order matters: first the
 * controllers, then the UI, then the links between them, then the world, whose parts enter
 * themselves in the controllers. The game controller sleeps through all this and is woken by the
 * last object added.
 */
#include "game/scenes/park_scene.h"

#include <fmt/format.h>

#include "engine/world/camera.h"
#include "game/buses/bus_controller.h"
#include "game/camera/player_controller.h"
#include "game/economy/currency_controller.h"
#include "game/economy/idle_features_levels_prices_scriptable.h"
#include "game/effects/fx_controller.h"
#include "game/enclosures/enclos_controller.h"
#include "game/entry/entry_queue.h"
#include "game/entry/entry_queue_controller.h"
#include "game/hud/ui_controller.h"
#include "game/park/ascend_controller.h"
#include "game/park/game_controller.h"
#include "game/park/park_size.h"
#include "game/scenery/on_first_show.h"
#include "game/scenery/park_grounds.h"
#include "game/scenes/park_builder.h"
#include "game/scenes/park_pieces.h"
#include "game/shops/mini_shop_controller.h"
#include "game/taps/panel_openers.h"
#include "game/tutorial/onboarding_manager.h"
#include "game/visitors/crowd_controller.h"

namespace Vantoly {

using namespace ParkPieces;

void BuildParkScene(Scene& scene) { ParkBuilder(scene).Build(); }

// Controllers keep the address of the prices and the layouts capture the plan by reference, both
// for longer than the builder exists. So these two have to refer to the shared instances and not
// to copies inside the builder.
ParkBuilder::ParkBuilder(Scene& scene)
    : _scene(scene), _plan(ParkPlan::Instance()), _prices(IdleFeaturesLevelsPricesScriptable::Instance()) {}

// The offers come after the gates and the boat, whose animators they use, and the come-back
// rewards come after the offers, because they line up the managers made there.
void ParkBuilder::Build() {
  AddControllers();
  AddShops();
  AddUi();
  ConnectControllers();

  AddCamera();
  AddLayouts();
  AddGates();
  AddBusLine();
  AddVipBoat();
  AddEnclosures();
  AddOfficeAndAscendSign();
  AddCrowd();
  AddEffectPools();
  AddFireworks();
  AddCelebrationView();
  AddBoostOffers();
  AddComeBackRewards();

  // Components wake in the order they were added, and the game controller starts the park when it does: so it is kept
  // asleep until everything else has woken.
  _scene.Add("Opening").Add<OnFirstShow>([game = _park.game](SceneObject&) { game->Object().SetActive(true); });
}

void ParkBuilder::AddControllers() {
  SceneObject& controllers = _scene.Add("Controllers");
  // The game controller has a child object to itself, so it can be asleep while the other
  // controllers, which share the active parent, wake as usual.
  _park.game = AddHidden(controllers, "GameController").Add<GameController>();
  _park.currency = controllers.Add<CurrencyController>();
  _park.entryQueue = controllers.Add<EntryQueueController>();
  _park.entryQueue->_entryQueue = controllers.Add<EntryQueue>();
  _park.enclos = controllers.Add<EnclosController>();
  _park.bus = controllers.Add<BusController>();
  _park.ascend = controllers.Add<AscendController>();
  _player = controllers.Add<PlayerController>();
  _crowd = controllers.Add<CrowdController>();
  _shops = controllers.Add<MiniShopController>();
  _fx = controllers.Add<FxController>();
}

// The landmarks have to be complete before BuildParkUi is called, since they are passed to it. The
// marker is therefore made first and gets its behaviour afterwards, when there is a UI controller
// to give it.
void ParkBuilder::AddUi() {
  const auto aboveEnclosure = [this](int index) { return OnGround(_plan.grid.CenterOf(_plan.enclosures[index]), 1); };
  const EntrancePlan& entrance = _plan.entrance;
  const Vec3 firstBooth(entrance.lanes.front(), 1, entrance.gate.y);
  // The order counts: first enclosure, bus station, first booth, second enclosure. The plan
  // therefore needs at least two enclosures and one lane.
  _landmarks.tutorialPoints = {aboveEnclosure(0), OnGround(_plan.busLine.station.at, 1), firstBooth, aboveEnclosure(1)};
  // One gauge for each lane, in the same order, a little to the side of the booth: a lane at x = 3
  // with the gate at y = 10 gets (2.05, 0.7, 9.1).
  for (const float x : entrance.lanes) _landmarks.laneGauges.emplace_back(x - 0.95f, 0.7f, entrance.gate.y - 0.9f);
  _landmarks.nextEnclosureMarker = AddUnlockMarker();

  _ui = BuildParkUi(_scene, _park, _landmarks);
  _landmarks.nextEnclosureMarker->Add<EnclosureUnlockNotificationBehaviour>(_ui.uiController);
}

// Only copies links, so both ends must exist by now: the controllers from AddControllers and the
// UI from AddUi. A controller added later needs its links set here before the park starts.
void ParkBuilder::ConnectControllers() {
  GameController& game = *_park.game;
  game._playerController = _player;
  game._uiController = _ui.uiController;
  game._enclosController = _park.enclos;
  game._currencyController = _park.currency;
  game._entryQueueController = _park.entryQueue;
  game._busController = _park.bus;
  game._crowdController = _crowd;
  game._miniShopController = _shops;
  game._fxController = _fx;
  game._ascendController = _park.ascend;
  game._onboardingManager = _ui.onboardingManager;
  // The same table is shared by the game, ascend, enclosure, entry and bus controllers, so they
  // all read the same prices.
  game.idleFeaturesLevelsPricesScriptable = &_prices;

  _park.currency->Wire(_park.ascend, _ui.uiController);
  _player->_uiController = _ui.uiController;

  _park.ascend->_gameController = _park.game;
  _park.ascend->_ascendStat = &_prices;

  _park.enclos->_uiController = _ui.uiController;
  _park.enclos->_currencyController = _park.currency;
  _park.enclos->_ascendController = _park.ascend;
  _park.enclos->_enclosStat = &_prices;
  _park.enclos->_palliers = _prices.palliers;

  _park.entryQueue->_uiController = _ui.uiController;
  _park.entryQueue->_currencyController = _park.currency;
  _park.entryQueue->_entryStat = &_prices;

  _park.bus->_crowdController = _crowd;
  _park.bus->_currencyController = _park.currency;
  _park.bus->_uiController = _ui.uiController;
  _park.bus->_busesStat = &_prices;

  _crowd->_enclosController = _park.enclos;
  _crowd->_entryQueueController = _park.entryQueue;
  _crowd->_miniShopController = _shops;
}

void ParkBuilder::AddCamera() {
  SceneObject& rig = _scene.Add("CameraRig").SetLocalRotation(FromEuler(_plan.camera.angles));
  Camera& camera = rig.Add<Camera>();
  camera.SetOrthographicSize(_plan.camera.size);
  _park.game->_cameraObject = rig;

  PlayerController& player = *_player;
  player._transform = rig;
  player._mainCamera = camera;
  player._zoomMin = _plan.camera.minSize;
  player._zoomMax = _plan.camera.maxSize;
  player._speed = 18;
  player._speedZoom = 0.05f;
  player._smoothZoom = 60;
  // Starts at level 1, so the camera position for a level is found at index level - 1. The layouts
  // below start at 0, and there the index is the level itself.
  for (int ascend = 1; ascend <= kLastAscend; ++ascend) {
    player._initCamAscendPosition.push_back(_plan.layouts[ascend].cameraStart);
  }
}

void ParkBuilder::AddLayouts() {
  SceneObject& layouts = _scene.Add("Layouts");
  for (int ascend = 0; ascend <= kLastAscend; ++ascend) {
    SceneObject& layout = AddHidden(layouts, fmt::format("Layout{}", ascend));
    // The grounds are built when a layout is first shown, so a level that is never reached costs
    // no more than an empty object. The camera's bounds are set in the same step, from the same
    // layout. The callback outlives this function, so it captures the plan and the player but not
    // the builder.
    layout.Add<OnFirstShow>([&plan = _plan, ascend, player = _player](SceneObject& root) {
      BuildParkGrounds(root, plan, ascend);
      player->SetBounds(plan.layouts[ascend].cameraMin, plan.layouts[ascend].cameraMax);
    });
    _park.ascend->_parcsAscendObjects.emplace_back(layout);
  }
}

}  // namespace Vantoly
