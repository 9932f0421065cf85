/*
 * Drives the scenes service through loading, replacing, unloading and restarting, and compares the
 * engine's open scenes with what the service should have left. The fixture opens Start before the
 * service runs, so the service always begins with a scene that it did not load. Each test picks a
 * controller through the settings, then awaits each load before looking at the scenes.
 */
#include "framework/scenes/scenes_service.h"

#include "framework/expose/expose.h"
#include "framework/expose/exposed_representations.h"
#include "support/framework/services_test.h"

namespace Tarnic::Scenes {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SceneLoading : public Testing::ServicesTest {
 protected:
  void PrepareRuntime() override {
    for (const char* name : kScenes) Engine::Scenes().Register(name, [](Scene&) {});
    Await(Engine::Scenes().Load("Start")->GetTask());
  }

  // The controller is pasted in as raw JSON: 0 is a number, while a name has to bring its own
  // quotes. Settings must be in place before the service starts.
  ScenesService& StartWith(std::string_view controller) {
    OverrideSettings("TarnicServices/Core/ScenesService",
                     fmt::format(R"({{"_scenesControllerType": {}}})", controller));
    StartServices<ScenesService>();
    return Get<ScenesService>();
  }

  /// The loaded scenes, with a star on the active one.
  static std::string Loaded() {
    std::string names;
    // Scenes are listed in the order of kScenes, not in the order of loading, so the expected text
    // doesn't depend on the history.
    for (const std::string name : kScenes) {
      if (Engine::Scenes().FindScene(name))
        names += (Engine::Scenes().ActiveScene().Name() == name ? "*" : "") + name + " ";
    }
    return names;
  }

  // Boot has to stay first, as the restart command is expected to return to the scene registered
  // first.
  static constexpr std::array kScenes{"Boot", "Start", "Menu", "Park"};
};

TEST_F(SceneLoading, AnAddedSceneBecomesActiveAndTakesTheObjectsMadeWhileItLoaded) {
  ScenesService& scenes = StartWith("0");
  const SceneObject& before = SceneObject::Create("Before");
  const auto load = scenes.LoadScene("Menu", true);
  // This object is made while the load is still under way. It must end up in Menu, whereas the one
  // made before the load stays in Start.
  const SceneObject& during = SceneObject::Create("During");
  Await(load);

  EXPECT_EQ(Loaded(), "Start *Menu ");
  EXPECT_EQ(before.GetScene().Name(), "Start");
  EXPECT_EQ(during.GetScene().Name(), "Menu");

  EXPECT_TRUE(scenes.LoadScene("Menu", true).IsSucceeded());
  // Start is open, but it was not loaded through the service, so the service gives no handle and
  // only warns.
  EXPECT_EQ(scenes.UnloadSceneAsync("Start"), nullptr);
  EXPECT_THAT(log.Messages(LogType::Warning), ElementsAre("Tried to load an already loaded scene Menu",
                                                          "Tried to unload a scene that was not loaded Start"));
  EXPECT_THROW(Await(scenes.LoadScene("Nowhere")), std::invalid_argument);
}

TEST_F(SceneLoading, AClosedSceneCanBeLoadedAgainWhoeverClosedIt) {
  ScenesService& scenes = StartWith("0");
  // Each plain load replaces the scene before it. Menu must load a second time, so its closing has
  // to clear the service's record of it.
  for (const char* name : {"Menu", "Park", "Menu"}) Await(scenes.LoadScene(name));
  EXPECT_EQ(Loaded(), "*Menu ");

  // The engine closes Menu without the service being asked. The next load must notice that Menu is
  // gone; the last argument keeps Park active.
  Await(Engine::Scenes().Load("Park")->GetTask());
  Await(scenes.LoadScene("Menu", true, false));
  EXPECT_EQ(Loaded(), "Menu *Park ");
}

TEST_F(SceneLoading, ThePersistentSceneStaysThroughEverything) {
  ScenesService& scenes = StartWith("0");
  // This controller accepts a scene that was open before the service started; the ADDRESSED one
  // refuses it.
  scenes.SetPersistentScene("Start");
  Await(scenes.LoadScene("Menu"));
  // The reference turns false if its object is destroyed, so it shows whether the object outlived
  // the closing of Menu.
  const Ref<SceneObject> keepsake = SceneObject::Create("Keepsake");
  scenes.Persist(*keepsake);

  Await(scenes.LoadScene("Park"));
  EXPECT_EQ(Loaded(), "Start *Park ");
  Await(scenes.TransitionToSceneAsync("Menu")->GetTask());
  EXPECT_EQ(Loaded(), "Start *Menu ");
  // The name matches regardless of case, so START is still recognised as the persistent scene.
  Await(scenes.UnloadScene("START"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Tried to unload the persistent scene START.")));
  EXPECT_TRUE(keepsake);
}

TEST_F(SceneLoading, TheAddressedControllerAdoptsNothingAndHasNoHandles) {
  ScenesService& scenes = StartWith(R"("ADDRESSED")");
  scenes.SetPersistentScene("Start");
  Await(scenes.LoadScene("Menu"));
  Await(scenes.TransitionToScene("Park"));
  // Park can be made persistent because this controller loaded it itself, unlike Start.
  scenes.SetPersistentScene("Park");
  Await(scenes.UnloadScene("Park"));

  EXPECT_EQ(Loaded(), "*Park ");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Scene Start can not be set as persistent, it has not been loaded",
                                            "Tried to unload the persistent scene Park."));
  EXPECT_THROW(scenes.LoadSceneAsync("Menu"), std::logic_error);
}

TEST_F(SceneLoading, AnUnknownControllerFailsTheStart) {
  // No controller has the number 7, and the service must report a failure instead of falling back
  // to another one.
  StartWith("7");
  EXPECT_EQ(StatusOf<ScenesService>(), ServiceStatus::FAILURE);
  EXPECT_FALSE(log.TakeErrors().empty());
}

TEST_F(SceneLoading, TheRestartCommandIsStillOfferedInALaterSceneAndReturnsToTheFirst) {
  // Start is closed by this load, so finding the command afterwards proves that it does not live
  // in the first scene.
  Await(StartWith("0").LoadScene("Park"));
  ASSERT_TRUE(Engine::Scenes().Find<ScenesCommands>());

  const auto& type = InGame::Editor::ExposeClass<ScenesCommands>();
  InGame::Editor::ExposedMethodRepresentation(type, type.methods.at(0)).Set(nullptr, {});
  // The restart is not finished when the method returns; the frames let the scene change take
  // effect.
  RunFrames(2);
  EXPECT_EQ(Loaded(), "*Boot ");
  EXPECT_EQ(StatusOf<ScenesService>(), ServiceStatus::NOT_STARTED);
  EXPECT_FALSE(Engine::Scenes().Find<ScenesCommands>());
}

}  // namespace
}  // namespace Tarnic::Scenes
