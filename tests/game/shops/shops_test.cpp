/*
 * Lets a shop fill up with bus income and collects it by tapping, with the gate closed so that no
 * tickets mix into the balance.
 */
#include "engine/core/time.h"
#include "engine/world/collider.h"
#include "game/buses/bus_controller.h"
#include "game/shops/mini_shop_controller.h"
#include "support/game/park_test.h"

namespace Vantoly {
namespace {

using ShopsTest = Testing::ParkTest;

TEST_F(ShopsTest, FillToAMinuteOfBusIncomeAndCanBeCollectedFromATenth) {
  SaveLanes(1, -1);  // nobody pays at the gate
  OpenPark();
  Time::SetTargetFrameRate(15);
  The<MiniShopController>().Reset();
  const Money minute = Ticket() * Game().BusController().GetNbPersonPerMinute();
  SceneObject& shop = Named("Shop0");

  // A tenth takes about 18.2 seconds, so at 17.5 the shop is not ready yet. After 200 seconds the
  // amount stays at 100 percent.
  for (const auto& [seconds, percent] : {std::pair(18.2, 10), std::pair(91.0, 50), std::pair(200.0, 100)}) {
    RunSeconds(17.5);
    EXPECT_FALSE(shop.Get<Collider>()->IsEnabled());
    EXPECT_FALSE(shop.Find("Ready")->IsActiveSelf());
    RunSeconds(seconds - 17.5);
    EXPECT_TRUE(shop.Find("Ready")->IsActiveSelf());

    SetMoney(0);
    TapOn("Shop0");
    EXPECT_EQ(CurrentMoney(), minute * percent / 100);
  }
}

}  // namespace
}  // namespace Vantoly
