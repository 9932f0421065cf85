#pragma once

#include "engine/scene/scene.h"
#include "game/hud/park_ui.h"
#include "game/scenery/park_plan.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Vantoly {

class CrowdBehaviour;
class CrowdController;
class EnclosBehaviour;
class FxController;
class IdleFeaturesLevelsPricesScriptable;
class MiniShopController;
class PlayerController;
class ShopBehaviour;
class VIPBoatBehaviour;

/// Lays the park scene out from its plan, one area at a time. It is the controllers' friend, because it alone sets the
/// references and the tuning that they take from the scene.
class ParkBuilder {
 public:
  explicit ParkBuilder(Scene& scene);

  void Build();

 private:
  // park_scene.cpp
  void AddControllers();
  void AddUi();
  void ConnectControllers();
  void AddCamera();
  void AddLayouts();

  // park_entrance.cpp
  void AddGates();
  void AddLane(SceneObject& parent, int index);
  void AddBusLine();
  Animator& AddBus(SceneObject& bus);
  void AddVipBoat();

  // park_attractions.cpp
  void AddEnclosures();
  EnclosBehaviour& AddEnclosure(SceneObject& parent, int index);
  void AddShops();
  ShopBehaviour& AddShop(SceneObject& parent, int index);
  void AddOfficeAndAscendSign();
  SceneObject& AddUnlockMarker();

  // park_crowd.cpp
  void AddCrowd();
  CrowdBehaviour& AddVisitor(SceneObject& parent, int index);
  void DressCrowd();

  // park_effects.cpp
  void AddEffectPools();
  void AddFireworks();
  void AddCelebrationView();

  // park_offers.cpp
  void AddBoostOffers();
  void AddComeBackRewards();

  Scene& _scene;
  const ParkPlan& _plan;
  IdleFeaturesLevelsPricesScriptable& _prices;
  ParkControllers _park;
  Ref<PlayerController> _player;
  Ref<CrowdController> _crowd;
  Ref<MiniShopController> _shops;
  Ref<FxController> _fx;
  Ref<Animator> _gatesAnimator;
  Ref<VIPBoatBehaviour> _vipBoat;
  ParkLandmarks _landmarks;
  ParkUi _ui;
};

}  // namespace Vantoly
