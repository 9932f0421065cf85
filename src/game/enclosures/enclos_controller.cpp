/*
 * Runs the buying and upgrading of enclosures and keeps levels, looks, ticket price and
 * celebrations in step. Init comes first, as it repairs the saved levels that the price and the
 * looks are derived from. UpgradeEnclos raises a level and passes a first purchase to
 * WelcomeAnimal and a crossed tier threshold to ReachPallier. Both queue a burst effect, and
 * ReachPallier may also leave one tier celebration pending. CloseUIEnclos plays the queue and
 * announces the celebration, and CelebrationTime finally clears it.
 */
#include "game/enclosures/enclos_controller.h"

#include "ads/rating/rating_pop_up_service.h"
#include "engine/data/random.h"
#include "framework/events/event_dispatcher.h"
#include "framework/services/services_manager.h"
#include "game/economy/currency_controller.h"
#include "game/economy/idle_features_levels_prices_scriptable.h"
#include "game/economy/static_strings.h"
#include "game/effects/fx_controller.h"
#include "game/enclosures/enclos_behaviour.h"
#include "game/hud/ui_controller.h"
#include "game/park/ascend_controller.h"
#include "game/park/game_controller.h"
#include "game/park/park_size.h"
#include "game/park/purchases.h"
#include "game/park/static_wait_for_seconds.h"
#include "game/popups/screen_turns.h"
#include "game/saves/local_store.h"
#include "game/sound/sound_manager.h"
#include "game/tutorial/onboarding_manager.h"
#include "presentation/haptics/haptic_feedback_handler.h"
#include "storage/data_cache_local.h"

namespace Vantoly {
namespace {

/// From the flamingos on, a new animal is a happy enough moment to ask for a rating.
constexpr int kFirstRatingEnclos = 3;

}  // namespace

void EnclosController::Init() {
  _idleFeatures = _enclosStat->GetCategoryFeatures(StaticStrings::CategoryAnimals);
  // LayOutEnclosures counts purchases up to the first locked animal, so a gap in the save would
  // hide everything behind it.
  CloseGapsInSave(_idleFeatures.first(std::min<size_t>(_idleFeatures.size(), GetZooNbEnclos())));
  SetCurrentEnclos(0);
  if (GetCurrentEnclos().IsLocked()) GetCurrentEnclos().UnlockNextLevel();  // the first animal is free

  _currencyController->TicketCostChange(GetAllTicketCost());
  EventDispatcher::Trigger<Money>(StaticStrings::TicketCostChange, GetAllTicketCost());
  // Follows the free unlock, so that the first enclosure counts as bought.
  LayOutEnclosures();
  LoadPallierSaves();
}

void EnclosController::Reset() {
  for (IdleFeature& animal : _idleFeatures) animal.SetCurrentLevelIndex(IdleFeature::kNoLevel);
}

void EnclosController::LayOutEnclosures() {
  const int available = std::min(GetZooNbEnclos(), static_cast<int>(_idleFeatures.size()));
  // Every later test of what is bought or next for sale relies on this count.
  _nbEnclosBought = 0;
  while (_nbEnclosBought < available && !_idleFeatures[_nbEnclosBought].IsLocked()) ++_nbEnclosBought;

  for (int i = 0; i < std::ssize(_enclosBehaviours); ++i) {
    EnclosBehaviour& enclos = *_enclosBehaviours[i];
    if (i < _nbEnclosBought) {
      enclos.SetVisuelPallier(GetIndexPallier(_idleFeatures[i].CurrentLevelIndex()));
    } else if (i == _nbEnclosBought && i < std::ssize(_idleFeatures)) {
      // With two bought, index 2 gets the lock and those from 3 on stay undiscovered.
      enclos.SetLock();
    } else {
      enclos.SetToDiscover();
    }
  }
}

void EnclosController::LoadPallierSaves() {
  const auto stored = LocalStore().GetObject<std::vector<int>>(StaticStrings::PallierSaves);
  _pallierSaves = stored ? *stored : std::vector<int>();
  // Only ever grows the list; new entries start at 0, meaning no tier reached yet.
  _pallierSaves.resize(std::max<size_t>(_pallierSaves.size(), kMaxEnclosCount));
  for (int& best : _pallierSaves) best = std::clamp(best, 0, static_cast<int>(_palliers.size()));
  // Writes back only what was missing or had to be corrected.
  if (!stored || _pallierSaves != *stored) SavePallierSaves();
}

void EnclosController::SavePallierSaves() const { LocalStore().SetObject(StaticStrings::PallierSaves, _pallierSaves); }

Money EnclosController::GetAllTicketCost() const {
  Money sum;
  for (const IdleFeature& animal : _idleFeatures) {
    if (!animal.IsLocked()) sum += animal.GetCurrentLevelData<Money>("ticketPriceIncrease");
  }
  // The multiplier applies to the sum of all unlocked animals, not to each upgrade as it is
  // bought.
  return sum * _currencyController->GetCurrentMultiplier();
}

void EnclosController::UpgradeEnclos(int index) {
  // A negative index stands for the selected enclosure.
  if (index < 0) index = _currentEnclosIndex;
  if (!CanUpgrade(index)) return;

  HapticFeedbackHandler::Trigger(HapticFeedbackType::ImpactLight);
  // Must precede the unlock: it records the tier of the old level, which ChangePallier then
  // compares with the new level.
  SetCurrentEnclos(index);
  IdleFeature& animal = GetCurrentEnclos();
  // Read before the unlock, after which the next price would be that of the following level.
  const Money price = animal.GetNextLevelPrice();
  animal.UnlockNextLevel();

  if (animal.CurrentLevelIndex() == 0) WelcomeAnimal(index);
  if (ChangePallier(animal.CurrentLevelIndex())) {
    ReachPallier(index);
  } else {
    HapticFeedbackHandler::Trigger(HapticFeedbackType::ImpactLight);
  }

  ChargeFor(price);
  _currencyController->TicketCostChange(GetAllTicketCost());
  _uiController->UpdateEnclos(animal, index);
  _uiController->UpdateFxEnclos(index);
  SoundManager::Instance()->PlayClickUpgrade();
}

bool EnclosController::CanUpgrade(int index) const {
  // An index equal to the bought count is the next animal for sale; anything beyond it has to wait
  // its turn.
  return index <= _nbEnclosBought && index < GetZooNbEnclos() && index < std::ssize(_idleFeatures) &&
         _idleFeatures[index].CanAffordNextLevel(_currencyController->GetCurrentMoney());
}

void EnclosController::WelcomeAnimal(int index) {
  EnclosBehaviour& enclos = *_enclosBehaviours.at(index);
  // Animals already discovered in an earlier ascend are bought without a celebration.
  if (index >= _ascendController->GetNbEnclosDiscoveredByAscend()) {
    GameController::Instance()->SetCelebration(index, enclos.GetEnclosPosition(), /*pallierChange=*/false, 0);
  }
  AdvanceTutorial();

  // The neighbour now becomes the next one for sale, provided the park has a place for it.
  if (index + 1 < std::ssize(_enclosBehaviours)) _enclosBehaviours[index + 1]->SetLock();
  HoldBackFx(index);
  enclos.SetVisuelPallier(0);
  ++_nbEnclosBought;
  _uiController->SetPallier();

  const bool isFirstParkFull = _ascendController->GetCurrentAscend() == 0 && _nbEnclosBought >= EnclosCountAt(0);
  if (isFirstParkFull) _uiController->SetTutoAscend();
  // A request still waiting for its turn is not doubled by the next purchase.
  if (index >= kFirstRatingEnclos && !_ratingRequest.IsRunning()) _ratingRequest = AskForRating();
}

/// Once the animal's celebration, and anything else on the screen, has gone.
Routine EnclosController::AskForRating() {
  const Ref<RatingPopUpService> rating = TryGetService<RatingPopUpService>();
  if (!rating) co_return;
  // The claim is a local of this routine, so it lasts until the rating popup has been answered.
  const ScreenTurns::Claim claim = GameController::Instance()->ScreenTurns().Stake(ScreenTurns::Claimant::Prompt);
  co_await claim.Turn();

  co_await rating->ShowRatePopUp(
      "Flamingos", {.title = "Do you like Vantoly?",
                    .message = "Please, take a second to rate us on the store, this would really help us making "
                               "Vantoly even better!"});
}

void EnclosController::ReachPallier(int index) {
  if (index == 0 && _currentEnclosPallierIndex == 0) AdvanceTutorial();

  HoldBackFx(index);
  const int pallier = ++_currentEnclosPallierIndex;
  _uiController->SetPallier();
  _uiController->SetPallierFx(pallier);
  HapticFeedbackHandler::Trigger(HapticFeedbackType::ImpactMedium);

  EnclosBehaviour& enclos = *_enclosBehaviours.at(index);
  // A tier within the stored record, reached again after a reset, changes the look at once and is
  // not celebrated.
  if (pallier <= _pallierSaves.at(index)) return enclos.SetVisuelPallier(pallier);

  // Only the latest record is celebrated; one that was waiting gets its new look right away.
  if (_celebrationAtClose) _enclosBehaviours[_enclosIndexToCelebrate]->SetVisuelPallier(_pallierIndexToCelebrate);
  _celebrationAtClose = true;
  _enclosIndexToCelebrate = index;
  _pallierIndexToCelebrate = pallier;
  _pallierSaves[index] = pallier;
  SavePallierSaves();
  // The old look stays for now; the tier animation swaps in the new one.
  enclos.SetPallierIndex(pallier);
}

void EnclosController::HoldBackFx(int index) {
  // Several upgrades of one enclosure before the panel closes give a single burst.
  if (std::ranges::find(_enclosToFx, index) == _enclosToFx.end()) _enclosToFx.push_back(index);
}

void EnclosController::CloseUIEnclos() {
  // The exchange empties the queue first, so closing again does not replay these effects.
  for (const int index : std::exchange(_enclosToFx, {})) PlayLevelUpFx(index);
  if (!_celebrationAtClose) return;

  const Vec3 position = _enclosBehaviours[_enclosIndexToCelebrate]->GetEnclosPosition();
  GameController::Instance()->SetCelebration(_enclosIndexToCelebrate, position, /*pallierChange=*/true,
                                             _pallierIndexToCelebrate - 1);
}

Routine EnclosController::PlayLevelUpFx(int index) {
  co_await StaticWaitForSeconds::wfs1;
  co_await StaticWaitForSeconds::wfs0_15;
  const Vec3 position = _enclosBehaviours[index]->GetEnclosPosition();
  FxController::Instance()->EmitEnclos(position);
  SoundManager::Instance()->PlayThresholdFx(position);
}

void EnclosController::CelebrationTime() {
  CloseUIEnclos();
  // The tier animation belongs to the enclosure that set the record, which need not be the one selected by now.
  const int index = _celebrationAtClose ? _enclosIndexToCelebrate : _currentEnclosIndex;
  // Reading the flag also clears it, which is why the index is chosen beforehand. Without a
  // pending record the animator merely restarts.
  _enclosBehaviours[index]->SetAnimator(false, std::exchange(_celebrationAtClose, false));
}

// The cached tier must match the selected enclosure's level, so a selection changes both together.
void EnclosController::SetCurrentEnclos(int index) {
  _currentEnclosPallierIndex = GetIndexPallier(GetIdleFeatureByIndex(index).CurrentLevelIndex());
  _currentEnclosIndex = index;
}

int EnclosController::GetNextEnclos() {
  // Wraps round: with five enclosures, 4 is followed by 0.
  SetCurrentEnclos((_currentEnclosIndex + 1) % GetZooNbEnclos());
  return _currentEnclosIndex;
}

int EnclosController::GetPreviousEnclos() {
  // From 0 the count takes the index's place, so with five enclosures the result is 4.
  SetCurrentEnclos((_currentEnclosIndex > 0 ? _currentEnclosIndex : GetZooNbEnclos()) - 1);
  return _currentEnclosIndex;
}

int EnclosController::GetCurrentEnclosIndex(const IdleFeature& feature) const {
  for (int i = 0; i < std::ssize(_idleFeatures); ++i) {
    // Compares addresses, so the argument must be the stored feature itself; a copy gives -1.
    if (&_idleFeatures[i] == &feature) return i;
  }
  return -1;
}

IdleFeature& EnclosController::GetIdleFeatureByIndex(int index) const {
  return _enclosStat->GetCategoryFeatures(StaticStrings::CategoryAnimals).at(index);
}

int EnclosController::GetZooNbEnclos() const { return _ascendController->GetNbEnclosByAscend(); }

int EnclosController::GetIndexPallier(int level) const {
  // Counts the thresholds at or below the level, which must be in ascending order. With 10, 25 and
  // 50, level 9 gives 0, level 10 gives 1 and level 50 gives 3.
  return static_cast<int>(std::ranges::upper_bound(_palliers, level) - _palliers.begin());
}

int EnclosController::GetLevelFromIndexPallier(int pallier) const {
  return _palliers.at(std::min(pallier, static_cast<int>(_palliers.size()) - 1));
}

int EnclosController::GetLevelPallier(int level) const {
  // The next threshold: with 10, 25 and 50, level 10 gives 25. Level 50 still gives 50 through the
  // clamp, and 51 gives -1.
  return level > _palliers.back() ? -1 : GetLevelFromIndexPallier(GetIndexPallier(level));
}

int EnclosController::GetMinPallier(int level) const {
  if (level > _palliers.back()) return -1;
  const int pallier = GetIndexPallier(level);
  // The threshold last passed, or 0 before the first: with 10, 25 and 50, level 30 gives 25.
  return pallier == 0 ? 0 : _palliers[pallier - 1];
}

bool EnclosController::ChangePallier(int level) const {
  // Tests against the cached tier, so it holds only until ReachPallier has advanced that tier.
  return _currentEnclosPallierIndex < std::ssize(_palliers) && level >= _palliers[_currentEnclosPallierIndex];
}

void EnclosController::SetFeedback(bool can, SceneObject& marker) const {
  if (!can) return;
  // The marker goes to the next animal for sale, so can may be true only while there is one. Its
  // height stays as it was.
  const Vec3 position = _enclosBehaviours.at(_nbEnclosBought)->GetEnclosPosition();
  marker.SetPosition({position.x + 1.5f, marker.Position().y, position.z - 3});
}

EnclosBehaviour& EnclosController::GetFirstEnclosCrowdDestination() const {
  // Together with the method below this splits the bought enclosures in two: with five, 5 / 2
  // gives indices 0 and 1 here and 2 to 4 there.
  return *_enclosBehaviours[Random::Shared().Range(0, _nbEnclosBought / 2)];
}

EnclosBehaviour& EnclosController::GetSecondEnclosCrowdDestination() const {
  return *_enclosBehaviours[Random::Shared().Range(_nbEnclosBought / 2, _nbEnclosBought)];
}

}  // namespace Vantoly
