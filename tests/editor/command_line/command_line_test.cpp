/*
 * Tests the editor's command line through its text field: completion, launching, the conversion of
 * arguments and the stored history. The fixture types into CommandField and reads its text back,
 * while the effects are checked on the workbench's two objects, left and right, whose values and
 * call lists the commands change. Several tests complete one command before they launch, to show
 * that the launch goes by the text and by objects that are still alive. The last test works on
 * CommandHistory alone, with the preferences as its store.
 */
#include "editor/command_line/command_history.h"
#include "engine/io/preferences.h"
#include "support/editor/workbench_test.h"

namespace Testing {
namespace {

using namespace Engine;
using Tarnic::InGame::Editor::CommandHistory;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class CommandLineTest : public WorkbenchTest {
 protected:
  // Replaces the text and leaves it unlaunched; the key of the same name is pressed by Launch.
  void Enter(const std::string& text) {
    player.Tap("CommandField");
    PressKey(Key::Cut);
    Type(text);
  }
  void Launch(const std::string& text) {
    Enter(text);
    PressKey(Key::Enter);
  }
  /// What the field holds after each of so many presses.
  std::vector<std::string> Press(Key key, size_t times) {
    std::vector<std::string> texts;
    for (size_t i = 0; i < times; ++i) {
      PressKey(key);
      texts.push_back(Field());
    }
    return texts;
  }
  static std::string Field() { return FieldText("CommandField"); }
  // The raw stored list, with | between the commands.
  static std::string History() { return Preferences::Instance().GetString(CommandHistory::COMMANDS_LIST_KEY); }
};

TEST_F(CommandLineTest, TabCyclesThroughTheMatchesOfEachPart) {
  // Matching ignores case and looks inside names, so ERS finds Numbers and Others. Each list has
  // one press more than there are matches, which shows the cycle coming round, or the text staying
  // as typed when there is no match. Arguments are written anew: the 7 of iv(7 is not carried over
  // into Give(0,"").
  const struct {
    const char* typed;
    std::vector<std::string> completions;
  } cases[] = {
      {"ERS", {"Numbers:", "Others:", "Numbers:"}},
      {"Others:t", {"Others:Left:", "Others:Right:", "Others:Left:"}},
      {"Actions:Left:iv(7", {"Actions:Left:GiveAll()", R"(Actions:Left:Give(0,""))", "Actions:Left:GiveAll()"}},
      {"numb:ri:rat", {"Numbers:Right:ratio(2)", "Numbers:Right:ratio(2)"}},
      {"utili", {"Utility:UtilityFunctions:", "Utility:UtilityFunctions:"}},
      {"nothing", {"nothing"}}};
  for (const auto& c : cases) {
    Enter(c.typed);
    EXPECT_EQ(Press(Key::Tab, c.completions.size()), c.completions);
  }
}

TEST_F(CommandLineTest, ACompletionUnfoldsItsRowsUntilTheTextIsGone) {
  Enter("oth:ri");
  player.Tap("CompleteCommand");
  RunSeconds(1);
  player.Tap("flagValue");
  EXPECT_TRUE(right->flag);

  // Enter cuts the old text before it types, and that moment with an empty field is what folds the
  // rows. The x is just something to type afterwards.
  Enter("x");
  EXPECT_FALSE(IsShown("Others:Right"));
}

TEST_F(CommandLineTest, TheReturnThatEndsAnEditDoesNotLaunchTheCommand) {
  Enter("num:le:count");
  PressKey(Key::Tab);
  RunSeconds(1);
  Retype("countValue", "8");
  PressKey(Key::Enter);
  EXPECT_EQ(left->count, 8);

  // The frames in between separate the two presses. The first Return belongs to the edit of
  // countValue and leaves 8 standing; the second launches the completed command, which puts back
  // the 3 that the count started with.
  RunFrames();
  PressKey(Key::Enter);
  EXPECT_EQ(left->count, 3) << "the next one does";
}

TEST_F(CommandLineTest, ArgumentsAreConvertedAndTheRestKeepTheirValues) {
  for (const char* command : {"act:le:Give(5,\"a b\",9)", "Actions:Left:give(7)", "Actions:Left:Give",
                              "Actions:Left:Give(1,http://x):ignored(2)", "Actions:Left:GiveAll"}) {
    Launch(command);
    EXPECT_EQ(Field(), "");
  }
  EXPECT_THAT(left->calls, ElementsAre("5 for <a b>", "7 for <>", "0 for <>", "1 for <http://x>", "all"));
  EXPECT_TRUE(IsShown("InvokedPopup")) << "and the editor stays open";

  // The parentheses in this name belong to the object and must not be read as an argument list.
  right->Object().SetName("Right (2)");
  Launch("Numbers:Right (2):count");
  Launch("Numbers:Right (2):percent(150)");
  Launch("Others:Right (2):weather(snow)");
  EXPECT_EQ(right->count, 3);
  EXPECT_EQ(right->percent, 150);
  EXPECT_EQ(right->weather, Weather::Snow);
}

TEST_F(CommandLineTest, ACommandRunsWhatItsTextNamesWhateverWasCompletedBefore) {
  const auto overtype = [&](const std::string& text) {
    Enter("Numbers:Left:count");
    PressKey(Key::Tab);
    Shown("CommandField").Get<TextField>()->SetText(text);  // as pasting does, with no empty text in between
    player.Tap("LaunchCommand");
  };
  overtype("Numbers:Left:ticks(8)");
  overtype("Numbers:Right:count(9)");
  overtype("Actions:Left:GiveAll()");
  overtype("Numbers:Left:nothing(1)");

  // Each text names something other than the completed count of Left. A launch that went by the
  // completion would leave the ticks, the right count and the calls as they were.
  EXPECT_EQ(left->count, 3);
  EXPECT_EQ(left->ticks, 8);
  EXPECT_EQ(right->count, 9);
  EXPECT_THAT(left->calls, ElementsAre("all"));
}

TEST_F(CommandLineTest, AFailureIsLoggedAndTheTextStays) {
  for (const char* command : {"num:le:count(many)", "num:le:count(4)(", "oth:le:place(1)"}) {
    Launch(command);
    EXPECT_THAT(log.TakeErrors(), SizeIs(1)) << command;
    EXPECT_EQ(Field(), command);
  }
  // A command that could not be carried out is not remembered, and its text stays in the field to
  // be corrected.
  EXPECT_EQ(History(), "");
  EXPECT_EQ(left->count, 3);

  Launch("act:le:Fail");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("It broke.")));
  EXPECT_EQ(Field(), "act:le:Fail");
  // A command that ran and failed does enter the history, unlike those above. The list begins with
  // an empty entry, hence the separator in front.
  EXPECT_EQ(History(), "|act:le:Fail");
}

TEST_F(CommandLineTest, AnInstanceThatDiedAfterItsCompletionIsNotRun) {
  Enter("Actions:Left:Fail");
  PressKey(Key::Tab);
  left->Object().Destroy();
  // Lets the destruction take effect before the key is pressed. Fail logs an error when it runs,
  // so an empty list shows that it did not.
  RunFrames();
  PressKey(Key::Enter);
  EXPECT_THAT(log.TakeErrors(), IsEmpty()) << "nor is the other instance run in its place";
}

TEST_F(CommandLineTest, TheHistoryIsWalkedBothWaysAndSurvivesARestart) {
  Launch("num:le:count(1)");
  Launch("num:le:ticks(2)");
  // After a relaunch the commands can come only from the preferences.
  Relaunch();
  OpenParameters();

  EXPECT_THAT(Press(Key::Up, 2), ElementsAre("num:le:ticks(2)", "num:le:count(1)"));
  EXPECT_THAT(Press(Key::Down, 2), ElementsAre("num:le:ticks(2)", ""));
  // The walk goes round three entries, the two commands and an empty one, so the fourth press is
  // back at the newest.
  EXPECT_THAT(Press(Key::Up, 4), ElementsAre("num:le:ticks(2)", "num:le:count(1)", "", "num:le:ticks(2)"));
  PressKey(Key::Enter);
  EXPECT_EQ(left->ticks, 2);

  Launch("InGameEditorUI::ClearCommandsHistory");
  // The clearing command is not recorded either, or the list would hold it now.
  EXPECT_EQ(History(), "");
  EXPECT_THAT(Press(Key::Down, 1), ElementsAre(""));
}

using CommandHistoryTest = EngineTest;

TEST_F(CommandHistoryTest, TheOldestCommandMakesRoom) {
  CommandHistory history(2);
  // With room for two, adding c pushes out a.
  for (const char* command : {"a", "b", "c"}) history.AddCommand(command);
  EXPECT_EQ(Preferences::Instance().GetString(CommandHistory::COMMANDS_LIST_KEY), "b|c");
}

}  // namespace
}  // namespace Testing
