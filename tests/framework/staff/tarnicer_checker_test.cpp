/*
 * Starts the game first as the ordinary program and then as the staff one, and checks that the
 * warning object exists both times but is active only for staff. The template is registered
 * between Restart and OnGameStart, so it is there when the game starts.
 */
#include "framework/staff/tarnicer_checker.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"
#include "support/engine/engine_test.h"

namespace Tarnic {
namespace {

using StaffFlag = Testing::EngineTest;

TEST_F(StaffFlag, ShowsTheWarningOnlyInTheStaffProgram) {
  OverrideSettings("TarnicServices/DebugTools/IsTarnicer", R"({"EnforceAndroid": true})");
  for (const bool isStaff : {false, true}) {
    config.isStaffProgram = isStaff;
    Restart();
    Templates().Register(std::string(TarnicerChecker::kWarningTemplate),
                         [](SceneObject& root) { root.Add<Staff::IsTarnicerToggle>(); });
    TarnicerChecker::OnGameStart();
    EXPECT_EQ(Engine::Scenes().KeptScene().Roots().at(0)->IsActiveSelf(), isStaff);
  }
}

}  // namespace
}  // namespace Tarnic
