/*
 * Runs the real play script in a temporary checkout and checks that one save admits one game, and
 * that stopping the script also ends the back end. The constructor builds the checkout from a copy
 * of the script and links; Play gives the command, and WatchForTheGame tells when the game has got
 * as far as its save.
 */
#include <csignal>

#include "engine/core/runtime.h"
#include "engine/io/folder_lock.h"
#include "support/engine/child_process.h"
#include "support/engine/engine_test.h"

namespace Vantoly {
namespace {

/// The real `./play` over the programs of this build, in a checkout whose installing and building do nothing.
class PlayScript : public testing::Test {
 protected:
  PlayScript() {
    namespace fs = std::filesystem;
    // Resolving the assets folder first leads to the real source tree, even where the build only
    // links to it.
    const fs::path sources = fs::canonical(Engine::ShareDirectory() / "assets").parent_path();
    fs::copy(sources / "play", checkout.Path());
    for (const char* folder : {"scripts", "build/release"}) fs::create_directories(checkout.Path() / folder);
    for (const char* script : {"scripts/install-packages", "scripts/build"}) {
      fs::create_symlink("/bin/true", checkout.Path() / script);
    }
    fs::create_symlink(fs::path(Testing::ProgramPath("vantoly")).parent_path(), checkout.Path() / "build/release/bin");
  }

  [[nodiscard]] std::vector<std::string> Play() const {
    return {"env",
            "SDL_VIDEODRIVER=offscreen",
            "ALSOFT_DRIVERS=null",
            checkout.Path() / "play",
            "--size=360x500",
            "--data-dir",
            save};
  }

  /// Whether a game came to open the save.
  [[nodiscard]] bool WatchForTheGame() const {
    return Testing::ComesToHold([&] { return std::filesystem::exists(save / "preferences.db"); });
  }

  const Testing::TempDir checkout;
  // Declared after checkout, whose path it needs when it is initialised. The space in the name
  // checks that the script passes the path on in one piece.
  const std::filesystem::path save = checkout.Path() / "my save";
};

TEST_F(PlayScript, RunsOneGameOnASaveAndStopsItsBackEndWithIt) {
  Testing::ChildProcess first(Play());
  ASSERT_TRUE(WatchForTheGame()) << first.Log();

  // Started only once the first game has opened the save, so it is certain which of the two is
  // refused.
  Testing::ChildProcess second(Play());
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_THAT(second.Log(), testing::HasSubstr("running already"));

  first.Signal(SIGTERM);
  EXPECT_EQ(first.Wait(), 0) << first.Log();
  // Taking the lock succeeds only if no back end holds the state folder any more.
  EXPECT_NO_THROW((void)Engine::LockFolder(save / "backend", "state folder", "back end"));
}

}  // namespace
}  // namespace Vantoly
