/*
 * Feeds raw SDL events, signals and an address to a real DesktopPlatform and checks the events or
 * log messages that come out. SetUp builds the platform and drains the events of its start, so
 * that After, which pushes one raw event and takes the queue at once, returns what that event
 * caused.
 */
#include "engine/platform/desktop_platform.h"

#include <SDL.h>

#include <csignal>

#include "support/engine/engine_test.h"

namespace Engine {
namespace {

using Type = PlatformEvent::Type;

/// The real platform, on the window system that needs no display.
class DesktopPlatformTest : public testing::Test {
 protected:
  void SetUp() override {
    // The driver is chosen when the platform starts SDL, so the hint comes first; the override
    // priority also beats the environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // A process started under nohup inherits SIGHUP as ignored. The reset stands before the
    // platform is built so that it cannot undo a handler set there.
    std::signal(SIGHUP, SIG_DFL);  // however the tests were started
    platform.emplace("Test", glm::ivec2(200, 400));
    (void)platform->TakeEvents();
  }

  // Gives the first event that the raw one led to, or nothing if it was dropped.
  std::optional<PlatformEvent> After(SDL_Event raw) {
    SDL_PushEvent(&raw);
    const std::vector<PlatformEvent> events = platform->TakeEvents();
    return events.empty() ? std::nullopt : std::optional(events.front());
  }

  // Optional because it must not be built before SetUp has set the hint.
  std::optional<DesktopPlatform> platform;
};

TEST_F(DesktopPlatformTest, TheMouseIsAFingerAndTheWheelAPinch) {
  const auto click = After({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 0}});
  EXPECT_EQ(click.value().type, Type::FingerDown);
  // SDL counts rows down from the top and the engine counts up from the bottom, and a click lies
  // in the middle of its pixel: x is 10 + 0.5, y is 400 - 0.5.
  EXPECT_LT(glm::distance(click->position, Vec2(10.5f, 399.5f)), 0.01f);
  EXPECT_FALSE(After({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}}));
  EXPECT_GT(After({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 1}}).value().pinchPixels, 0);
  EXPECT_EQ(After({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_LEAVE}}).value().type,
            Type::MouseLeave);

  const auto touch = After({.tfinger = {.type = SDL_FINGERUP, .x = 0.5f, .y = 0.25f}});
  // SDL gives touches as fractions of the window: 0.5 * 200 = 100 and (1 - 0.25) * 400 = 300.
  EXPECT_EQ(touch.value().position, Vec2(100, 300));
  EXPECT_NE(touch->finger, click->finger);
}

TEST_F(DesktopPlatformTest, KeysAreShortcutsOnlyWithControl) {
  // value() throws if there is no event, so a key without a meaning must still arrive, as
  // Key::Other.
  const auto keyOf = [this](SDL_Keycode code, Uint16 modifiers) {
    return After({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code, .mod = modifiers}}}).value().key;
  };
  EXPECT_EQ(keyOf(SDLK_v, KMOD_LCTRL), Key::Paste);
  EXPECT_EQ(keyOf(SDLK_v, KMOD_NONE), Key::Other);
  EXPECT_EQ(keyOf(SDLK_BACKSPACE, KMOD_RCTRL), Key::Backspace);
}

TEST_F(DesktopPlatformTest, MinimisingIsTheBackgroundAndASignalAsksToQuit) {
  EXPECT_EQ(After({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}}).value().type,
            Type::Background);
  for (const int signal : {SIGTERM, SIGHUP}) {
    // Left to its default action, either signal would end the whole test process here.
    ASSERT_EQ(std::raise(signal), 0);
    platform->WaitForNextFrame(0);
    // Exactly one event may come of each signal.
    EXPECT_THAT(platform->TakeEvents(), testing::ElementsAre(testing::Field(&PlatformEvent::type, Type::Quit)));
  }
}

TEST_F(DesktopPlatformTest, OpensNoLocalFile) {
  std::vector<std::string> messages;
  // OpenUrl returns nothing that is checked here, so the refusal is read from the log.
  const LogListener listener([&](const LogEntry& entry) { messages.push_back(entry.message); });
  platform->OpenUrl("file:///usr/bin/true");
  EXPECT_THAT(messages, testing::ElementsAre(testing::StartsWith("Only web and mail addresses")));
}

}  // namespace
}  // namespace Engine
