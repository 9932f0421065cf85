#include "backend/login/tarn_login.h"
#include "framework/services/services_manager.h"
#include "local_backend/backend.h"
#include "support/e2e/game_test.h"

namespace Vantoly {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// `./play` keeps the back end's state apart from the save, so a run may find either without the other.
class SeparateFoldersThreads : public Testing::GameTest {
 protected:
  enum class Mode { Standalone, WithBackend };

  void TearDown() override {
    Stop();
    GameTest::TearDown();
  }

  /// A whole run: up to the free park, some play, and a quit. Answers the errors that it logged.
  std::vector<std::string> PlayARun(Mode mode) {
    config.settingsDirs = _ownSettings;
    if (mode == Mode::WithBackend) {
      _backend.emplace(stateDir, [this] { return platform.WallClock(); });
      config.settingsDirs.insert(config.settingsDirs.begin(), _backend->SettingsDir());
    }
    Relaunch();
    Play("until Park");
    if (levels) EXPECT_EQ(State()["levels"], *levels);

    Play("start\nautoplay 20\naway 1\nwait 6");
    const Json state = State();
    for (const auto& [service, status] : state["services"].Members()) EXPECT_EQ(status, "SUCCESS") << service;
    levels = state["levels"];

    if (_backend) {
      const std::string authId = GetService<Tarnic::TarnicLogin::TarnLogin>()->GetAuthID().value();
      EXPECT_TRUE(_backend->State("player_data")[authId]["tarnic.vantoly"].Contains(kActivityKey));
    }
    Stop();
    return log.TakeErrors();
  }

  const std::filesystem::path stateDir = folder.Path() / "backend";
  /// What the last run left in the save.
  std::optional<Json> levels;

 private:
  static constexpr std::string_view kActivityKey = "SessionTrackerService.PlayerActivity";

  void Stop() {
    Quit();
    _backend.reset();
  }

  const std::vector<std::filesystem::path> _ownSettings = config.settingsDirs;
  std::optional<LocalBackend::Backend> _backend;
};

TEST_F(SeparateFoldersThreads, OneSaveGoesFromStandaloneToTheBackEndAndBack) {
  for (const Mode mode : {Mode::Standalone, Mode::WithBackend, Mode::Standalone}) {
    EXPECT_THAT(PlayARun(mode), IsEmpty());
  }
}

TEST_F(SeparateFoldersThreads, EitherFolderMayBeDeleted) {
  EXPECT_THAT(PlayARun(Mode::WithBackend), IsEmpty());

  std::filesystem::remove_all(stateDir);
  EXPECT_THAT(PlayARun(Mode::WithBackend), ElementsAre(HasSubstr("The token is not valid.")));

  std::filesystem::remove_all(config.dataDir);
  levels.reset();
  EXPECT_THAT(PlayARun(Mode::WithBackend), IsEmpty());
}

}  // namespace
}  // namespace Vantoly
