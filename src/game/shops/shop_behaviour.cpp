/*
 * Times how long the shop has been filling and pays out a share of the buses' income on a tap.
 * SetCollectable switches the tap and the feedback object together, so the two always agree. The
 * timer starts afresh with each Reset.
 */
#include "game/shops/shop_behaviour.h"

#include "engine/core/time.h"
#include "engine/data/random.h"
#include "engine/scene/scene_object.h"
#include "game/buses/bus_controller.h"
#include "game/economy/currency_controller.h"
#include "game/effects/fx_controller.h"
#include "game/sound/sound_manager.h"
#include "presentation/haptics/haptic_feedback_handler.h"

namespace Vantoly {

void ShopBehaviour::Reset() {
  _currentTimer = Time::Game();
  SetCollectable(false);
}

void ShopBehaviour::ShopUpdate() {
  // With the header's values this is 10 / 100 * 180, so the shop opens for tapping after 18
  // seconds.
  if (!_canCollect && Time::Game() > _currentTimer + _pourcentFirstHarvest / 100 * _delayMax) SetCollectable(true);
}

Vec3 ShopBehaviour::GetRandomCrowdPosition() const { return Random::Shared().Pick(_crowdPositions); }

void ShopBehaviour::OnTap() {
  // Read before Reset, which overwrites the timer.
  const float filledSeconds = std::min(_delayMax, static_cast<float>(Time::Game() - _currentTimer));
  Reset();

  // 90 of 180 seconds give 50, half of one minute's income. Fractions of a percent are dropped.
  const int percent = static_cast<int>(filledSeconds * (_nbMinuteGain / _delayMax) * 100);
  const Money amount =
      percent * _currencyController->GetCurrentTicketCost() * _busController->GetNbPersonPerMinute() / 100;
  _currencyController->Gain(amount);

  FxController::Instance()->EmitMoney(Object().Position(), amount, /*isShop=*/true);
  HapticFeedbackHandler::Trigger(HapticFeedbackType::ImpactLight);
  SoundManager::Instance()->PlayClick();
}

void ShopBehaviour::SetCollectable(bool canCollect) {
  _canCollect = canCollect;
  SetTappable(canCollect);
  _feedbackObject->SetActive(canCollect);
}

}  // namespace Vantoly
