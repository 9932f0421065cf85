/*
 * Follows the "open_menu" events that menus send as they appear and go. The shop is added before
 * the services start, yet its event must still arrive.
 */
#include "game/analytics/open_menu_manager.h"

#include "engine/scene/scene_object.h"
#include "support/tracking/tracking_test.h"
#include "tracking/events/navigation_events_service.h"

namespace Vantoly {
namespace {

using testing::ElementsAre;
using OpenMenuManagerTest = Testing::TrackingTest;

TEST_F(OpenMenuManagerTest, ReportsItsMenuOnceTheServicesRunAndTheMainOneWhenHidden) {
  SceneObject& shop = SceneObject::Create("Shop");
  shop.Add<OpenMenuManager>("Shop");
  StartServices<Tarnic::Analytics::NavigationEventsService>();
  RunFrames();

  shop.SetActive(false);
  SceneObject& unnamed = SceneObject::Create("Unnamed");
  unnamed.Add<OpenMenuManager>("");
  RunFrames();
  unnamed.Destroy();
  RunFrames(2);

  // Hiding the shop gives the first "Main"; the menu without a name adds just one more over its
  // whole life.
  std::vector<std::string> menus;
  for (auto& event : Recorded().Named("open_menu")) menus.push_back(event.parameters["menu"]);
  EXPECT_THAT(menus, ElementsAre("Shop", "Main", "Main"));
}

}  // namespace
}  // namespace Vantoly
