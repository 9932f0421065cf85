/*
 * Places and restarts pooled effects for earned money and level-ups, and plays the sounds for
 * money and for the golden gates. Init publishes the instance through a shared slot, so it must
 * run before others ask for it.
 */
#include "game/effects/fx_controller.h"

#include "engine/scene/scene_object.h"
#include "engine/world/world_text.h"
#include "game/economy/money.h"
#include "game/sound/sound_manager.h"

namespace Vantoly {
namespace {

template <class T>
T& TakeNext(const std::vector<Ref<T>>& pool, size_t& lastTaken) {
  // The pool must not be empty. With three entries the order is 1, 2, 0, so the one reused is
  // always the one taken longest ago.
  lastTaken = (lastTaken + 1) % pool.size();
  return *pool[lastTaken];
}

}  // namespace

void RestartEffect(SceneObject& effect) {
  effect.SetActive(false);
  effect.SetActive(true);
}

Ref<FxController> FxController::Instance() { return Slot<Ref<FxController>>(); }

void FxController::Init() {
  Slot<Ref<FxController>>() = this;
  SoundManager::Instance()->startHomeMusic();
}

void FxController::EmitMoney(Vec3 position, const BigInt& amount, bool isShop) {
  position += isShop ? _moneyShopOffsetPosition : _moneyOffsetPosition;
  WorldText& text = TakeNext(_textMoneyGain, _currentIndexText);
  text.SetText("+" + ShortString(amount, 1));
  // Placed before the restart, so that the animation begins at the new spot.
  RestartEffect(text.Object().Parent()->SetPosition(position));
  SoundManager::Instance()->PlayEarnedMoney(position);
}

void FxController::EmitEnclos(Vec3 position) {
  RestartEffect(TakeNext(_levelUpObjects, _currentIndexParam).SetPosition(position + _levelUpOffsetPosition));
}

void FxController::EmitGoldenGates() {
  EmitEnclos(_gatesTransf->Position());
  SoundManager::Instance()->PlayThresholdFx();
}

}  // namespace Vantoly
