/*
 * Opens and closes the park's panels by tapping, and checks that the open_menu events sent to the
 * analytics service name each screen that the player comes to, the bare park included.
 */
#include <algorithm>

#include "analytics/analytics_service.h"
#include "framework/services/services_manager.h"
#include "support/e2e/game_test.h"

namespace Tarnic::Analytics {
namespace {

using MenuTracking = Testing::GameTest;

TEST_F(MenuTracking, FollowsThePlayerThroughTheParksPanels) {
  Launch();
  Play("start");

  std::vector<std::string> menus;
  const Owner listener;
  GetService<AnalyticsService>()->OnEvent.Add(&listener, [&menus](const UserEvent& event) {
    if (event.Key() != "open_menu") return;
    const auto menu = std::ranges::find(event.Parameters(), "menu", &AnalyticsAttribute::Key);
    menus.push_back(menu == event.Parameters().end() ? "" : menu->Value().value_or(""));
  });

  for (const char* button : {"OpenAnimals", "ShowAnimal0", "CloseEnclosure", "OpenSettings", "CloseSettings"}) {
    Play(std::string("tap ") + button + "\nwait 1");
  }
  // Five taps give six names, as going from the list of animals to an enclosure passes through
  // Main.
  EXPECT_THAT(menus, testing::ElementsAre("Animals", "Main", "Enclosure", "Main", "Settings", "Main"));
}

}  // namespace
}  // namespace Tarnic::Analytics
