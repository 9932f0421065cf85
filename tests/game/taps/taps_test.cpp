/*
 * Sends taps and drags at screen points of an open park and checks what they reach: a place, a
 * button, a heart or the boat. The same finger movement can mean a tap, a camera drag or nothing,
 * depending on its length and on what lies under it. Many checks wait 0.6 seconds for a panel to
 * come to rest before the next touch.
 */
#include "engine/animation/animator.h"
#include "engine/ui/events/raycast.h"
#include "engine/world/camera.h"
#include "game/enclosures/enclos_controller.h"
#include "game/taps/vip_boat_behaviour.h"
#include "game/visitors/crowd_behaviour.h"
#include "game/visitors/crowd_controller.h"
#include "support/game/park_test.h"

namespace Vantoly {
namespace {

using TapsTest = Testing::ParkTest;

TEST_F(TapsTest, EachPlaceOpensItsPanelAndClosingItLeavesTheParkWhereItWas) {
  OpenPark();
  SetMoney(Feature("animals", 1).GetNextLevelPrice());
  const std::pair<const char*, const char*> cases[] = {
      {"Enclosure3", "CloseEnclosure"}, {"Office", "CloseAnimals"},  {"AscendSign", "CloseAscend"},
      {"BusStation", "CloseBuses"},     {"EntryGate", "CloseLanes"}, {"UnlockMarker", "CloseEnclosure"}};

  for (const auto& [place, close] : cases) {
    TapOn(place);
    // Read right after the tap, so a camera that moves while the panel opens or closes is noticed.
    const Vec3 rig = Named("CameraRig").Position();
    RunSeconds(0.6);
    const std::optional<Vec2> button = FindTapPoint(Named(close));
    ASSERT_TRUE(button) << place;
    Tap(*button);
    RunSeconds(0.6);
    EXPECT_FALSE(Ui().IsInUI()) << place;
    EXPECT_LT(glm::distance(Named("CameraRig").Position(), rig), 0.01f) << place;
  }
  // The unlock marker came last in the list, so the current enclosure is the next one for sale.
  EXPECT_EQ(&Game().EnclosController().GetCurrentEnclos(), &Feature("animals", 1));
}

TEST_F(TapsTest, ADragOrATouchOnAButtonIsNoTap) {
  OpenPark();
  Game().SetInGame(false);  // the park does not follow the finger
  const Vec2 point = Aim(Named("Enclosure0"));
  // A drag of 35 is too long for a tap, while the 34 further down still counts as one. The limit
  // lies between them.
  Drag(point, point + Vec2(35, 0));
  EXPECT_FALSE(Ui().IsInUI());

  const Vec2 button = TapPointOf("OpenBuses");
  SceneObject& rig = Named("CameraRig");
  Camera& camera = *Camera::Main();
  // Shifts the camera so that Enclosure3 lies right under the button. The shift is the enclosure's
  // position minus the ground point now seen there.
  Game().SetCameraTutoPosition(rig.Position() + Named("Enclosure3").Position() - camera.ScreenToGround(button));
  Tap(button);
  // Had the tap gone through the button, Enclosure3 would be the current one.
  EXPECT_EQ(&Game().EnclosController().GetCurrentEnclos(), &Feature("animals", 0));
  RunSeconds(0.6);
  Tap(TapPointOf("CloseBuses"));
  RunSeconds(0.6);

  const Vec2 again = Aim(Named("Enclosure0"));
  Drag(again, again + Vec2(34, 0));
  EXPECT_TRUE(Ui().IsInUI());
}

TEST_F(TapsTest, AHeartPaysHalfATicketOncePerAppearance) {
  OpenPark();
  Game().SetInGame(false);
  RunSeconds(2);
  CrowdController::Instance()->SpawnCrowdBehaviours();
  SceneObject& visitor = CrowdController::Instance()->GetSpawnedCrowdBehaviours().front()->Object();
  // A fixed spot gives the heart a known place to be aimed at.
  SceneObject& heart = *visitor.SetPosition({15.5f, 0, 50.5f}).Find("Heart");

  for (int appearance = 1; appearance <= 2; ++appearance) {
    heart.SetActive(true);
    RunSeconds(0.4);
    const Vec2 point = Aim(heart);
    Tap(point);
    // The second tap on the same appearance must pay nothing; only switching the heart off and on
    // again makes it pay once more.
    Tap(point);
    // Adds up over the loop: half a ticket after the first appearance, two halves after the
    // second.
    EXPECT_EQ(CurrentMoney(), Ticket() / 2 * appearance);
    heart.SetActive(false);
  }
}

TEST_F(TapsTest, TheVipBoatTakesTapsAtItsBerthUnlessAPanelIsOpen) {
  OpenPark();
  int taps = 0;
  VIPBoatBehaviour& boat = The<VIPBoatBehaviour>();
  boat.tapped.Add(&boat, [&] { ++taps; });
  Named("VIPBerth").Get<Animator>()->SetTrigger("Show");
  RunSeconds(5);

  // With UI mode on, the same tap that counts below must not reach the boat.
  Ui().OpenUI();
  TapOn("VIPBoat");
  EXPECT_EQ(taps, 0);
  Ui().CloseUI();
  TapOn("VIPBoat");
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace Vantoly
