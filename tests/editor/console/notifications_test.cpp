/*
 * Tests the notifications that flash for logged messages: texts that rise and fade, and a
 * vignette. Messages pass through the console's queue first, and the switches of
 * NotificationCommands decide which types flash. FlashEachType logs one message of each type and
 * answers those whose text is visible, which is how the tests see the switches at work.
 */
#include "editor/console/notifications/notification_commands.h"
#include "editor/console/notifications/notification_view.h"
#include "engine/core/time.h"
#include "support/editor/console_test.h"

namespace Testing {
namespace {

using namespace ::testing;
using namespace Tarnic::InGame::Editor::Console;

class LogNotificationsTest : public ConsoleTest {
 protected:
  LogNotificationsTest() { Open(); }

  // Includes texts that have faded and wait for their next use, so its size tells how many were
  // created.
  [[nodiscard]] std::vector<NotificationText*> Texts() const { return screen->GetAllInChildren<NotificationText>(); }
  [[nodiscard]] float VignetteAlpha() const { return Named("Vignette").Get<CanvasGroup>()->Alpha(); }
  [[nodiscard]] NotificationCommands& Commands() const { return *screen->GetInChildren<NotificationCommands>(); }

  /// Logs one message of each type, named after it, and answers those that flash.
  std::vector<std::string> FlashEachType() {
    // Lets earlier flashes end, or they would be counted among the new ones.
    RunSeconds(2.1);
    for (int type = 0; type < 6; ++type) Say(TypeName(static_cast<LogType>(type)), static_cast<LogType>(type));
    Drain();
    std::vector<std::string> shown;
    for (const NotificationText* text : Texts()) {
      const SceneObject& object = text->Object();
      if (object.Get<CanvasGroup>()->Alpha() > 0) shown.push_back(object.GetInChildren<Label>()->Text());
    }
    return shown;
  }
};

TEST_F(LogNotificationsTest, ATextRisesInRealTimeAndIsReused) {
  Say("Boom", LogType::Error);
  ASSERT_TRUE(RunUntil([&] { return !Texts().empty(); }));
  // Game time stands still from here, so the movement and the fading can come only from real time.
  Time::SetScale(0);
  const NotificationText& text = *Texts()[0];
  const float start = text.GetRect().AnchoredPosition().y;

  RunSeconds(0.5);
  EXPECT_NEAR(VignetteAlpha(), 0.5, 0.05);
  RunSeconds(0.5);
  EXPECT_NEAR(text.GetRect().AnchoredPosition().y - start, 50, 3);
  RunSeconds(1.1);
  // By now 2.1 seconds have passed, which is the end of a flash.
  EXPECT_FALSE(text.IsEnabled());
  EXPECT_EQ(VignetteAlpha(), 0);

  Time::SetScale(1);
  EXPECT_THAT(FlashEachType(), UnorderedElementsAre("Error", "Exception"));
  // Two messages flashed just now and one before, yet there are two texts: the first was used
  // again.
  EXPECT_THAT(Texts(), SizeIs(2));
}

TEST_F(LogNotificationsTest, StoredSwitchesTakeEffectOnlyThroughSave) {
  Commands().errorEnabled = false;
  Commands().warningEnabled = Commands().logEnabled = true;
  Commands().Save();
  EXPECT_THAT(FlashEachType(), UnorderedElementsAre("Log", "Warning", "Exception"));

  Restart();
  Open();
  EXPECT_TRUE(Commands().logEnabled);
  // The stored switches have been read back, as logEnabled shows, but the default types still
  // flash until Save applies them.
  EXPECT_THAT(FlashEachType(), UnorderedElementsAre("Error", "Exception"));
  Commands().Save();
  EXPECT_THAT(FlashEachType(), UnorderedElementsAre("Log", "Warning", "Exception"));
}

}  // namespace
}  // namespace Testing
