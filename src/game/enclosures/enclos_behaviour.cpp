/*
 * Switches an enclosure between its undiscovered, locked and tier looks by toggling scene objects,
 * and reports taps with its index.
 */
#include "game/enclosures/enclos_behaviour.h"

#include "engine/animation/animator.h"
#include "game/economy/static_strings.h"
#include "game/sound/sound_manager.h"

namespace Vantoly {

void EnclosBehaviour::SetToDiscover() { ShowPallier(kNoPallier); }

void EnclosBehaviour::SetLock() {
  ShowPallier(kNoPallier);
  _visuelUndiscovered->SetActive(false);
}

void EnclosBehaviour::SetVisuelPallier(int pallier) {
  // Tiers beyond the last look keep it: with four looks, tier 6 shows index 3.
  ShowPallier(std::min(pallier, static_cast<int>(_visuelPalliers.size()) - 1));
  _visuelUndiscovered->SetActive(false);
}

// kNoPallier matches no index, so it hides every tier look and shows the lock instead.
void EnclosBehaviour::ShowPallier(int pallier) {
  SetTappable(true);
  for (int i = 0; i < std::ssize(_visuelPalliers); ++i) _visuelPalliers[i]->SetActive(i == pallier);
  _visuelLock->SetActive(pallier == kNoPallier);
}

void EnclosBehaviour::SetAnimator(bool /*active*/, bool changePallier) {
  _animator->Rebind();
  if (changePallier) _animator->SetTrigger(StaticStrings::ChangePallier);
}

Vec3 EnclosBehaviour::GetNextCrowdDestination() {
  // Advances before reading, so the first visitor gets place 1 if there are several. There must be
  // at least one place.
  _currentIndexPlace = (_currentIndexPlace + 1) % _places.size();
  return _places[_currentIndexPlace];
}

Vec3 EnclosBehaviour::GetEnclosPosition() const { return Object().Position(); }

void EnclosBehaviour::OnTap() {
  enclosEvent.Raise(_index);
  SoundManager::Instance()->PlayClick();
}

}  // namespace Vantoly
