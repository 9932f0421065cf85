/*
 * Starts the park's controllers in a fixed order, drives them from Update and PhysicsStep while
 * `_inGame` is true, and hands the screen to the celebration view and back. An ascend runs as a
 * routine: it stops the frame updates, empties the park, starts it again at the new level and then
 * lets the updates resume. `_isAscending` spans that whole routine, and ScreenTurns reads it to
 * keep popups away.
 */
#include "game/park/game_controller.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/buses/bus_controller.h"
#include "game/camera/player_controller.h"
#include "game/economy/currency_controller.h"
#include "game/economy/idle_features_levels_prices_scriptable.h"
#include "game/effects/fx_controller.h"
#include "game/enclosures/enclos_controller.h"
#include "game/entry/entry_queue_controller.h"
#include "game/hud/ui_controller.h"
#include "game/offers/ads/vanto_ads_manager.h"
#include "game/offers/boosts/vip_popup_manager.h"
#include "game/offers/boosts/x2_money_popup_manager.h"
#include "game/offers/come_back/daily_reward_manager.h"
#include "game/offers/come_back/welcome_back_manager.h"
#include "game/park/ascend_controller.h"
#include "game/park/park_size.h"
#include "game/park/static_wait_for_seconds.h"
#include "game/shops/mini_shop_controller.h"
#include "game/tutorial/onboarding_manager.h"
#include "game/tutorial/tutorial_chapters.h"
#include "game/visitors/crowd_controller.h"

namespace Vantoly {
namespace {

constexpr int kFramesPerSecond = 60;

}  // namespace

using namespace StaticWaitForSeconds;

Ref<GameController> GameController::Instance() { return Slot<Ref<GameController>>(); }

void GameController::OnCreate() {
  Time::SetTargetFrameRate(kFramesPerSecond);
  // Set before Init, so that Instance() already answers while the controllers start.
  Slot<Ref<GameController>>() = this;
  Init();
}

void GameController::Init() {
  _inGame = true;
  _ascendController->Init();
  _playerController->Init();
  _onboardingManager->Init();
  _entryQueueController->Init();
  _crowdController->Init();
  _busController->Init();
  _enclosController->Init();
  _uiController->Init();
  _currencyController->Init();
  _fxController->Init();
  // During the tutorial the offers stay off until EndTuto is called.
  if (!_onboardingManager->IsInTuto()) EndTuto();
  _miniShopController->Init();
  _x2MoneyPopupManager->Init();
  // Needs both the enclosures, which supply the total, and the currency controller to be
  // initialised.
  _currencyController->TicketCostChange(_enclosController->GetAllTicketCost());
  _welcomeBackManager->Init();
}

void GameController::Update() {
  if (!_inGame) return;
  _crowdController->CrowdUpdate();
  _playerController->UpdatePlayer();
  _entryQueueController->UpdateEntryQueue();
  _busController->UpdateBus();
  _miniShopController->UpdateShops();
  _x2MoneyPopupManager->Updatex2Money();
}

void GameController::PhysicsStep() {
  if (_inGame) _playerController->PhysicsStepPlayer();
}

void GameController::GetEnoughMoneyIndex(int index) {
  if (index < 0 || index >= std::ssize(kTutorialChapters)) return;
  const TutorialChapter& chapter = kTutorialChapters[index];
  const IdleFeature& feature =
      idleFeaturesLevelsPricesScriptable->GetCategoryFeatures(chapter.category).at(chapter.feature);

  // Starts from the negated balance, so the sum is the shortfall: with 30 in hand and prices 20
  // and 40, -30 + 20 + 40 grants 30. With 100 in hand it ends at -40 and nothing is granted.
  Money missing = -_currencyController->GetCurrentMoney();
  for (int level = chapter.firstLevel; level <= chapter.lastLevel; ++level) missing += feature.GetLevelPrice(level);
  if (missing > 0) _currencyController->Gain(missing);
}

void GameController::SetCameraTutoPosition(Vec3 position) { _playerController->SetCameraTuto(position); }

void GameController::EndTuto() {
  _rewardPopupManager->Init();
  _vipPopupManager->Init();
  _entryQueueController->SetGoldenGate(true);
}

void GameController::ForceShowGDPRPopup() {
  if (const Ref<VantoAdsManager> ads = VantoAdsManager::Instance()) ads->ShowGDPR();
}

// The box follows the index: 9 is rare, as 9 % 4 == 1, while 8 uses the ordinary box. A tier
// change turns the chosen box off instead of on.
void GameController::SetCelebration(int index, Vec3 position, bool pallierChange, int pallierLevel) {
  _playerController->MouseUp();
  _uiController->OpenUI();
  _uiController->SetCelebrationUI(index, pallierChange, pallierLevel);
  _celebrationObject->SetPosition(position);
  (IsRareEnclos(index) ? _boxRareObject : _boxObject)->SetActive(!pallierChange);
}

void GameController::CelebrationTime(bool active) {
  _cameraObject->SetActive(!active);
  _celebrationObject->SetActive(active);
  _uiController->SetCelebrationPanel(active);
  _uiController->SetUpgradEnclosFalse();
  if (active) {
    _enclosController->CelebrationTime();
  } else {
    // Closes the UI mode that SetCelebration opened.
    _uiController->CloseUI();
  }
}

// The argument is ignored: the level comes from the ascend controller, which must have been
// advanced beforehand.
void GameController::NextAscend(int /*newAscend*/) { Ascend(); }

// Takes about 0.6 + 1 + 1 = 2.6 game seconds, or 4.1 when level 1 is reached, because of the extra
// wait before its tutorial window.
Routine GameController::Ascend() {
  // A call made while an ascend is running ends here, so the park is not reset twice.
  if (std::exchange(_isAscending, true)) co_return;

  _welcomeBackManager->Settle();  // what the old park earned stays with it
  _uiController->NextAscend();
  co_await wfs0_3;
  co_await wfs0_3;

  // Stops Update and PhysicsStep from driving controllers that are emptied or half started.
  _inGame = false;
  ResetPark();
  co_await wfs1;

  RestartPark();
  co_await wfs1;

  if (_ascendController->GetCurrentAscend() == 1) {
    co_await wfs1_5;
    _onboardingManager->OpenTutoAscendDone();
  }
  _inGame = true;
  _isAscending = false;
}

// Has no wait inside, so the saved level and the emptied park belong to the same frame. The ascend
// controller already holds the new level here, and that is what the player controller receives.
void GameController::ResetPark() {
  _ascendController->SaveCurrentAscend();
  _crowdController->ResetMap();
  _busController->Reset();
  _uiController->Reset();
  _entryQueueController->Reset();
  _enclosController->Reset();
  _playerController->Reset(_ascendController->GetCurrentAscend());
  _currencyController->Reset();
  _vipPopupManager->Reset();
  _miniShopController->Reset();
  _rewardPopupManager->Reset();
}

// Mirrors Init without the ascend, player, onboarding and welcome back controllers. The price
// table is initialised ahead of the controllers, and the ticket total is read after the enclosures
// have started again.
void GameController::RestartPark() {
  idleFeaturesLevelsPricesScriptable->Init();
  _entryQueueController->Init();
  _crowdController->Init();
  _busController->Init();
  _uiController->Init();
  _enclosController->Init();
  _currencyController->Init();
  _currencyController->TicketCostChange(_enclosController->GetAllTicketCost());
  _fxController->Init();
  _rewardPopupManager->Init();
  _vipPopupManager->Init();
  _miniShopController->Init();
}

// Keeping the routine lets IsTutoAscendDue report it, so ScreenTurns counts the screen as taken
// during the half second before the window opens.
void GameController::TutoAscend() { _tutoAscendDue = OpenTutoAscendShortly(); }

Routine GameController::OpenTutoAscendShortly() {
  co_await wfs0_5;
  _onboardingManager->OpenTutoAscend();
}

}  // namespace Vantoly
