/*
 * Starts the game standalone, with the mediation overlay and against a test back end, and expects
 * SUCCESS from the services listed in the state. Their names gather in one set across the starts,
 * so a service may be missing from one of them, but not from all three.
 */
#include <set>

#include "framework/services/service_types.h"
#include "support/backend/test_backend.h"
#include "support/e2e/game_test.h"

namespace Vantoly {
namespace {

class ListedServices : public Testing::GameTest {
 protected:
  void ExpectAllToSucceed(std::string_view where) {
    Launch();
    Play("start");
    const Json state = State();
    for (const auto& [service, status] : state["services"].Members()) {
      EXPECT_EQ(status, "SUCCESS") << service << ", " << where;
      started.insert(service);
    }
  }

  std::set<std::string> started;
};

TEST_F(ListedServices, AllSucceedAndTogetherTheyAreTheWholeCatalogue) {
  ExpectAllToSucceed("standalone");

  config.settingsDirs.push_back(ShareDirectory() / "assets/overlays/mediation");
  Restart();
  ExpectAllToSucceed("with the mediation bridge");

  // Taken off again, so that the back end is met without the overlay.
  config.settingsDirs.pop_back();
  const Testing::TestBackend backend(*this);
  ExpectAllToSucceed("against the back end");

  EXPECT_THAT(started, testing::UnorderedElementsAreArray(Tarnic::ServicesManagerNS::ServiceTypes().FullNames()));
  Quit();
}

}  // namespace
}  // namespace Vantoly
