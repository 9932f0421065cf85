// What the park offers: boosts for an ad, and the gifts and reminders that bring the player back.

#include "engine/animation/animator.h"
#include "engine/io/assets.h"
#include "game/buses/bus_controller.h"
#include "game/hud/ui_controller.h"
#include "game/offers/boosts/big_bus_popup_manager.h"
#include "game/offers/boosts/gates_popup_manager.h"
#include "game/offers/boosts/vip_popup_manager.h"
#include "game/offers/boosts/x2_money_popup_manager.h"
#include "game/offers/boosts/x2_popup_manager.h"
#include "game/offers/come_back/come_back_director.h"
#include "game/offers/come_back/daily_reward_manager.h"
#include "game/offers/come_back/local_notification_trigger.h"
#include "game/offers/come_back/welcome_back_manager.h"
#include "game/offers/screens/offer_parts.h"
#include "game/offers/screens/offer_screens.h"
#include "game/park/game_controller.h"
#include "game/popups/screen_turns.h"
#include "game/scenes/park_builder.h"
#include "game/taps/vip_boat_behaviour.h"
#include "game/visitors/crowd_controller.h"

namespace Vantoly {
namespace {

// Puts each manager on a child object of its own and links the UI controller at once, so the Build
// function called next gets a manager that already has it.
template <class Popup>
Popup& AddManager(SceneObject& offers, const ParkUi& ui) {
  Popup& popup = offers.AddChild("Manager").Add<Popup>();
  popup.uiController = ui.uiController;
  return popup;
}

}  // namespace

// Needs the UI, the gates' animator and the VIP boat, so AddUi, AddGates and AddVipBoat have to
// run first.
void ParkBuilder::AddBoostOffers() {
  SceneObject& offers = _scene.Add("BoostOffers");
  GameController& game = *_park.game;
  game._x2MoneyPopupManager = AddManager<x2MoneyPopupManager>(offers, _ui);
  BuildDoubleMoneyOffer(_ui, *game._x2MoneyPopupManager);

  auto& quickBuses = AddManager<x2PopupManager>(offers, _ui);
  BuildQuickBusesOffer(_ui, quickBuses);

  auto& gates = AddManager<GatesPopupManager>(offers, _ui);
  BuildOpenGatesOffer(_ui, gates);
  gates.worldGatesAnimator = _gatesAnimator;
  // The bus and crowd controllers are given the same manager that drives the gates in the world,
  // so all three work from one state of the offer.
  _park.bus->_gatesPopupManager = gates;
  _crowd->_gatesPopupManager = gates;

  auto& bigBus = AddManager<BigBusPopupManager>(offers, _ui);
  BuildBigBusOffer(_ui, bigBus);
  game._rewardPopupManager = offers.Add<RewardPopupManager>();
  // These three offers form one group under the reward manager. Double money and the VIP boat stay
  // outside it, and the game controller holds each of those directly.
  game._rewardPopupManager->popups = {quickBuses, gates, bigBus};

  auto& vip = AddManager<VIPPopupManager>(offers, _ui);
  BuildVipOffer(_ui, vip);
  // The boat has no animator of its own; the one with the "Show" and "Hide" triggers is on the
  // berth above it.
  vip.popupAnimator = _vipBoat->Object().GetInParents<Animator>();
  _vipBoat->tapped.Add(&vip, &VIPPopupManager::OnBoatTapped);
  game._vipPopupManager = vip;
}

// Runs after AddBoostOffers, because it reads the reward, VIP and double-money managers that the
// game controller was given there.
void ParkBuilder::AddComeBackRewards() {
  SceneObject& offers = _scene.Add("ComeBackRewards");
  GameController& game = *_park.game;
  auto& welcomeBack = AddManager<WelcomeBackManager>(offers, _ui);
  BuildWelcomeBack(_ui, welcomeBack);
  game._welcomeBackManager = welcomeBack;

  auto& dailyReward = AddManager<DailyRewardManager>(offers, _ui);
  const auto table = Assets::Load<DailyRewardTable>(DailyRewardTable::kAssetPath);
  dailyReward.rewards = table.rewards;
  dailyReward.insteadOfAnimal = table.insteadOfAnimal;
  BuildDailyReward(_ui, dailyReward);
  game._dailyRewardManager = dailyReward;

  ScreenTurns& turns = offers.Add<ScreenTurns>();
  turns.game = _park.game;
  // Seven popups end up in one list: the three of the reward manager, then VIP, double money,
  // welcome back and daily reward. The list is a copy, so a popup added to the reward manager
  // later would not show up here.
  turns.popups = {game._rewardPopupManager->popups.begin(), game._rewardPopupManager->popups.end()};
  turns.popups.insert(turns.popups.end(), {game._vipPopupManager, game._x2MoneyPopupManager, welcomeBack, dailyReward});
  game._screenTurns = turns;

  // Added last, so that the coins fly over every popup.
  welcomeBack.fx = dailyReward.moneyEarnedFx = game._vipPopupManager->fx = AddCoinShower(_ui.popupLayer);
  offers.Add<ComeBackDirector>();
  offers.Add<LocalNotificationTrigger>();
}

}  // namespace Vantoly
