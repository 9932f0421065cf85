/*
 * Opens shops from the front of the list, as many as the current ascend level allows, and passes
 * updates, resets and requests for a position on to the open ones only. Init chooses the open
 * shops, so it has to run before the other calls can do anything useful.
 */
#include "game/shops/mini_shop_controller.h"

#include "engine/data/random.h"
#include "engine/scene/scene_object.h"
#include "game/park/ascend_controller.h"
#include "game/park/park_size.h"
#include "game/shops/shop_behaviour.h"

namespace Vantoly {

// Levels from 1 to kLastAscend give level + 2 shops, so level 1 has 3; level 0 and anything out of
// range give 2.
int MiniShopController::GetNbShopPerAscend(int ascend) { return ascend >= 1 && ascend <= kLastAscend ? ascend + 2 : 2; }

void MiniShopController::Init() {
  const int openCount = GetNbShopPerAscend(AscendController::Instance()->GetCurrentAscend());
  _currentShopBehaviours.clear();
  for (const Ref<ShopBehaviour>& shop : _shopBehaviours) {
    // The list grows with each shop opened, so its size is the count so far. If there are fewer
    // shops than allowed, all of them open.
    const bool isOpen = std::ssize(_currentShopBehaviours) < openCount;
    if (isOpen) {
      shop->Init();
      _currentShopBehaviours.push_back(shop);
    }
    shop->Object().SetActive(isOpen);
  }
}

void MiniShopController::UpdateShops() {
  for (const Ref<ShopBehaviour>& shop : _currentShopBehaviours) shop->ShopUpdate();
}

void MiniShopController::Reset() {
  // Has to come before Init, which clears the list of the shops that were open until now.
  for (const Ref<ShopBehaviour>& shop : _currentShopBehaviours) shop->Reset();
  Init();
}

Vec3 MiniShopController::GetShopRandomPosition() const {
  return Random::Shared().Pick(_currentShopBehaviours)->GetRandomCrowdPosition();
}

}  // namespace Vantoly
