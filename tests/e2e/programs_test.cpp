/*
 * Starts the built programs as child processes and judges them by their exit codes, their logs and
 * the picture in a real window. For the window test the game is first played on the virtual device
 * to learn how and where its buttons appear, and then those pictures are searched for on a virtual
 * X screen. Other tests cover the messages for bad input, the repeatability of a seeded script,
 * and which program contains the staff tools.
 */
#include <csignal>

#include "engine/data/text.h"
#include "engine/io/files.h"
#include "engine/platform/display.h"
#include "playtest/targets.h"
#include "support/e2e/game_test.h"
#include "support/engine/disk_faults.h"
#include "support/engine/virtual_screen.h"

namespace Vantoly {
namespace {

using namespace Engine;
using Testing::ChildProcess;
using testing::HasSubstr;
using testing::Not;
using Testing::ProgramPath;

// Shared by the virtual device and the X screen, and repeated in the game's --size argument. All
// three have to agree, as the pictures are compared pixel by pixel at the same place.
constexpr glm::ivec2 kSize{360, 640};

/// A button as the virtual device shows it, by which it can be told in a real window.
struct Likeness {
  glm::ivec2 fromTopLeft;
  Image screen;

  // Compares 80 by 16 pixels around the button's centre, 1280 in all, and accepts an average
  // difference below 20 for red and green together. Small differences in drawing pass, another
  // screen does not. The centre has to lie far enough from the edges for this area to fit into
  // both pictures.
  [[nodiscard]] bool IsIn(const Image& picture) const {
    int difference = 0;
    int count = 0;
    for (int y = fromTopLeft.y - 8; y < fromTopLeft.y + 8; ++y) {
      for (int x = fromTopLeft.x - 40; x < fromTopLeft.x + 40; ++x, ++count) {
        difference +=
            std::abs(picture.At(x, y).r - screen.At(x, y).r) + std::abs(picture.At(x, y).g - screen.At(x, y).g);
      }
    }
    return difference < 20 * count;
  }
};

/// Ends the command if it still runs long after it should have, so that a box which nobody closes cannot hang the test.
std::vector<std::string> Bounded(std::vector<std::string> command) {
  // When the time is up, timeout itself ends with 124, which none of the tests accepts; otherwise
  // it hands on the command's own code.
  command.insert(command.begin(), {"timeout", "180"});
  return command;
}

/// Runs the built programs themselves.
class Programs : public Testing::GameTest {
 protected:
  Programs() {
    // On a real device these would be asked for the time.
    OverrideSettings("TarnicServices/Core/OnlineDate", R"({"onlineCheckUrl": ""})");
    OverrideSettings("Vantoly/OnlineClock", R"({"serverAddress": ""})");
  }

  Likeness LookAtAndTap(std::string_view button) {
    player.WaitFor(button);
    // Gives the screen time to come to rest, since the picture has to match one taken in another
    // run.
    RunSeconds(4);
    const Vec2 point = Playtest::FindTarget(button).value();
    // Targets are measured from the bottom and pictures from the top, so a y of 100 becomes 540.
    // The picture is taken before the tap, which may remove the button.
    Likeness likeness{{point.x, kSize.y - point.y}, GetDisplay().Screenshot()};
    Tap(point);
    return likeness;
  }

  [[nodiscard]] std::vector<std::string> Playtest() const { return {ProgramPath("playtest"), "--data-dir", save, "-"}; }

  const std::string save = folder.Path() / "save";
};

TEST_F(Programs, TheGameIsClickedThroughConsentIntoTheTutorialAndStartsAgainOnItsSave) {
  platform.screen = ScreenFacts::OfSize(kSize);
  acceptsConsent = false;
  Launch();
  const Likeness accept = LookAtAndTap("ConsentAcceptAll");
  const Likeness next = LookAtAndTap("TutorialNext");

  const Testing::VirtualScreen screen(kSize);
  const std::vector<std::string> command{"env",
                                         "DISPLAY=" + screen.Name(),
                                         "SDL_VIDEODRIVER=x11",
                                         "ALSOFT_DRIVERS=null",
                                         ProgramPath("vantoly"),
                                         "--data-dir",
                                         save,
                                         "--settings",
                                         config.settingsDirs.front(),
                                         "--size",
                                         "360x640"};
  const auto shows = [&](const Likeness& button) {
    return Testing::ComesToHold([&] { return button.IsIn(screen.Picture()); });
  };
  // Clicks again on each try until the button has gone from the picture, so a click that comes
  // before the game takes input does no harm.
  const auto clickAway = [&](const Likeness& button) {
    return Testing::ComesToHold([&] {
      if (!button.IsIn(screen.Picture())) return true;
      screen.Do(
          {"mousemove", std::to_string(button.fromTopLeft.x), std::to_string(button.fromTopLeft.y), "click", "1"});
      return false;
    });
  };

  ChildProcess first(command);
  ASSERT_TRUE(shows(accept) && clickAway(accept) && shows(next) && clickAway(next)) << first.Log();
  {
    // A second game on the same save while the first still runs. The block ends it before the
    // first is stopped.
    ChildProcess intruder(Bounded(command));
    std::optional<std::string> refusal;
    ASSERT_TRUE(Testing::ComesToHold([&] {
      return (refusal = screen.FindWindow("Vantoly is running already")).has_value();
    })) << "a box says why, and what to do, to a player who started it from a menu\n"
        << intruder.Log();
    // Closes the box as a player would; the program can only end after that.
    screen.Do({"key", "--window", *refusal, "Return"});
    EXPECT_EQ(intruder.Wait(), 1) << "the save is locked";
    EXPECT_THAT(intruder.Log(), HasSubstr("in use by another running game"));
  }
  first.Signal(SIGTERM);
  // A code of 0 shows that the game caught the signal and shut down in its own way, as a process
  // killed by it would not report 0.
  EXPECT_EQ(first.Wait(), 0) << first.Log();

  // Uses the save that the first run left, so the consent given there has to have been stored.
  ChildProcess second(command);
  EXPECT_TRUE(shows(next)) << "the tutorial, with no consent form before it\n" << second.Log();
  second.Signal(SIGINT);
  EXPECT_EQ(second.Wait(), 0) << second.Log();
  EXPECT_THAT(first.Log() + second.Log(), Not(testing::ContainsRegex("(^|\n)(error|exception): ")));
}

TEST_F(Programs, BadInputGetsOneClearLine) {
  // An ordinary file, so that "file/save" further down can never be created as a folder.
  folder.Write("file", "");
  folder.Write("bad/TarnicServices/Core/GameLoading.json", R"({"_entrySceneName": 7})");
  folder.Write("cut/TarnicServices/Core/OnlineDate.json", R"({"onlineCheckUrl": )");
  const std::filesystem::path overlay = folder.Path() / "backend/settings";
  folder.Write(overlay / "TarnicServices/Core/TarnApi.json", "{}");
  // Without the write permission the entries of this folder cannot be removed, which the back end
  // has to do at its start. The file inside has to be written before this.
  permissions(overlay, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const Testing::VirtualScreen screen(kSize);
  const std::string playtest = ProgramPath("playtest");
  const struct {
    std::vector<std::string> command;
    const char* script;
    std::string says;
  } cases[] = {
      {{ProgramPath("vantoly"), "--fullscreen"}, "", "--fullscreen"},
      {{ProgramPath("vantoly"), "--size", "wide"}, "", "540x960"},
      {{ProgramPath("vantoly"), "--settings", save + "/nowhere"}, "", "nowhere"},
      {{"env", "-uDISPLAY", "-uWAYLAND_DISPLAY", "-uSDL_VIDEODRIVER", ProgramPath("vantoly")}, "", "no display"},
      {Bounded({"env", "DISPLAY=" + screen.Name(), "SDL_VIDEODRIVER=offscreen", ProgramPath("vantoly"), "--data-dir",
                folder.Path() / "file/save"}),
       "", "file/save"},
      {Testing::HeldToFileModesCommand({ProgramPath("local_backend"), "--state-dir", overlay.parent_path()}), "",
       "Cannot clear the settings folder " + overlay.string() +
           ", which the back end writes afresh at each start: Permission denied"},
      {{playtest, "--data-dir", folder.Path() / "file/save", "-"}, "", "file/save"},
      {{playtest, "--data-dir", save, "--settings", folder.Path() / "bad", "-"}, "wait 60", "_entrySceneName"},
      {{playtest, "--data-dir", save, "--settings", folder.Path() / "cut", "-"}, "wait 1", "OnlineDate.json"},
      {Playtest(), "wait 1\n\ndance", "line 3 (dance)"},
      {Playtest(), "wait soon", "a number is missing"},
      {Playtest(), "away 1e30", "seconds go from"},
      {Playtest(), "tap 600 100", "off the screen"},
      {Playtest(), "tap Nessie", "nothing named \"Nessie\""},
      {Playtest(), "until Park 1", "did not appear"},
  };
  for (const auto& c : cases) {
    ChildProcess program(c.command, c.script);
    EXPECT_THAT(program.Wait(), testing::AnyOf(1, 2)) << c.says;
    // Only the last line is looked at, so the reason must come at the end, where a user in a
    // terminal sees it.
    EXPECT_THAT(Text::Split(Text::Trim(program.Log()), '\n').back(), HasSubstr(c.says));
  }
  // Gives the write permission back, without which the temporary folder could not be cleared away.
  permissions(overlay, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

TEST_F(Programs, AScriptPlaysTheSameWayForTheSameSeed) {
  // Each run gets a new, empty data folder, so that nothing but the seed can make a difference.
  const auto play = [&](const char* seed) {
    const Testing::TempDir fresh;
    ChildProcess program({ProgramPath("playtest"), "--data-dir", fresh.Path(), "--seed", seed, "-"},
                         "start\nautoplay 30\nmonkey 30\nstate\nkill\nstate");
    const std::optional<std::string> state = program.ReadLine();
    // The script's kill ends the program at once, so the second state is never printed, and the
    // exit code is 128 plus the signal's 9, or 137.
    EXPECT_EQ(program.ReadLine(), std::nullopt);
    EXPECT_EQ(program.Wait(), 128 + SIGKILL) << program.Log();
    return state;
  };
  const auto state = play("5");
  EXPECT_EQ(play("5"), state);
  // Also keeps the comparison above honest: runs that printed no state at all would be equal
  // there, but fail here.
  EXPECT_NE(play("6"), state);
}

TEST_F(Programs, OnlyTheStaffProgramHoldsTheEditor) {
  const auto holdsTheEditor = [](std::string_view program) {
    // Searches the program file itself for the name. An unreadable file throws here instead of
    // passing as one without the editor.
    return Text::Contains(Files::Read(ProgramPath(program)).value(), "InstallStaffTools");  // its one way in
  };
  // Shows that the search does find the name where it belongs, without which the next line would
  // prove nothing.
  EXPECT_TRUE(holdsTheEditor("vantoly-staff"));
  EXPECT_FALSE(holdsTheEditor("vantoly"));
}

}  // namespace
}  // namespace Vantoly
