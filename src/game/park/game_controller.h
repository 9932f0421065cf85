#pragma once

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Vantoly {

class AscendController;
class BusController;
class CrowdController;
class CurrencyController;
class DailyRewardManager;
class EnclosController;
class EntryQueueController;
class FxController;
class IdleFeaturesLevelsPricesScriptable;
class MiniShopController;
class OnboardingManager;
class PlayerController;
class RewardPopupManager;
class ScreenTurns;
class UiController;
class VIPPopupManager;
class WelcomeBackManager;
class x2MoneyPopupManager;

/// The root of the park: starts every controller in order, drives them each frame, runs the celebration view and
/// rebuilds the park after an ascend.
class GameController final : public Component {
 public:
  /// Null while there is no park.
  [[nodiscard]] static Ref<GameController> Instance();

  void Init();
  /// While false nothing moves: no visitors, buses, lanes, shops or camera.
  void SetInGame(bool inGame) { _inGame = inGame; }
  [[nodiscard]] bool IsInGame() const { return _inGame; }
  /// Tops the money up to the price of one of the tutorial's four purchases.
  void GetEnoughMoneyIndex(int index);
  void SetCameraTutoPosition(Vec3 position);
  /// Starts the offers and gilds the gate.
  void EndTuto();
  static void ForceShowGDPRPopup();

  /// Opens the celebration of a new animal, or of a new tier when `pallierChange`.
  void SetCelebration(int index, Vec3 position, bool pallierChange, int pallierLevel);
  /// Swaps the park's camera for the celebration view, or back.
  void CelebrationTime(bool active);

  /// Starts `Ascend`.
  void NextAscend(int newAscend);
  /// Empties the park behind the flying transition and starts it again at the ascend controller's level.
  Routine Ascend();
  [[nodiscard]] bool IsAscending() const { return _isAscending; }
  /// Opens the ascend tutorial shortly.
  void TutoAscend();
  [[nodiscard]] bool IsTutoAscendDue() const { return _tutoAscendDue.IsRunning(); }

  [[nodiscard]] Vantoly::PlayerController& PlayerController() const { return *_playerController; }
  [[nodiscard]] Vantoly::UiController& UiController() const { return *_uiController; }
  [[nodiscard]] Vantoly::EnclosController& EnclosController() const { return *_enclosController; }
  [[nodiscard]] Vantoly::CurrencyController& CurrencyController() const { return *_currencyController; }
  [[nodiscard]] Vantoly::EntryQueueController& EntryQueueController() const { return *_entryQueueController; }
  [[nodiscard]] Vantoly::BusController& BusController() const { return *_busController; }
  [[nodiscard]] Vantoly::WelcomeBackManager& WelcomeBackManager() const { return *_welcomeBackManager; }
  [[nodiscard]] Vantoly::RewardPopupManager& RewardPopupManager() const { return *_rewardPopupManager; }
  [[nodiscard]] Vantoly::DailyRewardManager& DailyRewardManager() const { return *_dailyRewardManager; }
  [[nodiscard]] x2MoneyPopupManager& X2MoneyPopupManager() const { return *_x2MoneyPopupManager; }
  [[nodiscard]] Vantoly::ScreenTurns& ScreenTurns() const { return *_screenTurns; }
  [[nodiscard]] Vantoly::IdleFeaturesLevelsPricesScriptable& IdleFeaturesLevelsPricesScriptable() const {
    return *idleFeaturesLevelsPricesScriptable;
  }

 private:
  friend class ParkBuilder;

  void OnCreate() override;
  void Update() override;
  void PhysicsStep() override;

  void ResetPark();
  void RestartPark();
  Routine OpenTutoAscendShortly();

  Ref<Vantoly::PlayerController> _playerController;
  Ref<Vantoly::UiController> _uiController;
  Ref<Vantoly::EnclosController> _enclosController;
  Ref<Vantoly::CurrencyController> _currencyController;
  Ref<Vantoly::EntryQueueController> _entryQueueController;
  Ref<Vantoly::BusController> _busController;
  Ref<CrowdController> _crowdController;
  Ref<Vantoly::WelcomeBackManager> _welcomeBackManager;
  Ref<Vantoly::DailyRewardManager> _dailyRewardManager;
  Ref<Vantoly::RewardPopupManager> _rewardPopupManager;
  Ref<VIPPopupManager> _vipPopupManager;
  Ref<x2MoneyPopupManager> _x2MoneyPopupManager;
  Ref<MiniShopController> _miniShopController;
  Ref<FxController> _fxController;
  Ref<AscendController> _ascendController;
  Ref<OnboardingManager> _onboardingManager;
  Ref<Vantoly::ScreenTurns> _screenTurns;
  Ref<SceneObject> _celebrationObject;
  Ref<SceneObject> _boxObject;
  Ref<SceneObject> _boxRareObject;
  Ref<SceneObject> _cameraObject;
  Vantoly::IdleFeaturesLevelsPricesScriptable* idleFeaturesLevelsPricesScriptable = nullptr;
  /// The ascend tutorial is on its way.
  Routine _tutoAscendDue;
  bool _inGame = false;
  bool _isAscending = false;
};

}  // namespace Vantoly
