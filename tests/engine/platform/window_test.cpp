/*
 * Runs the engine in a real X11 window on a virtual screen and checks the whole way from drawing
 * to pixels and from mouse, keyboard and window size back to the game. The screen is another
 * process's world, so effects arrive some steps later and StepUntil runs the engine until they
 * show. A second test takes the display variables away and expects an error that says so.
 */
#include <SDL.h>

#include <cstdlib>

#include "engine/input/input.h"
#include "engine/platform/desktop_platform.h"
#include "engine/platform/display.h"
#include "engine/world/collider.h"
#include "engine/world/scenery.h"
#include "support/engine/drawing.h"
#include "support/engine/engine_test.h"
#include "support/engine/virtual_screen.h"

namespace Engine {
namespace {

constexpr glm::ivec2 kSize{240, 400};

/// Sets an environment variable, or with null unsets it, for as long as it exists.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : _name(name) {
    // The old value is copied, since setenv may invalidate the pointer. A variable that was unset
    // stays apart from one that was empty, and is unset again at the end.
    if (const char* before = std::getenv(name)) _before = before;
    Set(value);
  }
  ~ScopedVariable() { Set(_before ? _before->c_str() : nullptr); }

 private:
  void Set(const char* value) const { value ? setenv(_name, value, 1) : unsetenv(_name); }

  // Only the pointer is kept, so the name must outlive this object; the callers pass literals.
  const char* _name;
  std::optional<std::string> _before;
};

// Gives up after 30 real seconds. The condition is asked once more at the end, so a time-out
// returns false unless the last step fulfilled it.
bool StepUntil(const std::function<bool()>& condition) {
  const double end = GetPlatform().RealSeconds() + 30;
  while (!condition() && GetPlatform().RealSeconds() < end) Runtime::Current().Step();
  return condition();
}

TEST(Window, ShowsTheWorldAndTakesRealClicksKeysAndResizing) {
  const Testing::VirtualScreen screen(kSize);
  // The variable and the hint must be in place before the platform opens its window. Destruction
  // runs backwards, so the runtime and the window go before the variable is restored and the
  // screen closes.
  const ScopedVariable display("DISPLAY", screen.Name().c_str());
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
  DesktopPlatform platform("Test window", kSize);
  const Runtime runtime(platform, {});
  GetDisplay().ShowIn(platform.GetWindow());

  const Camera& camera = Testing::AddCamera(5);
  SceneObject& box = SceneObject::Create("Box").SetPosition(camera.ScreenToGround({60, 320}));
  box.Add<Scenery>().Add(Testing::BoxMesh(Vec3(1), Color::Black()), {0, -0.5f, 0});
  bool isTapped = false;
  box.Add<Collider>(Vec3(0), Vec3(1)).released.Add(&box, [&] { isTapped = true; });

  const Pixel sky = ToPixel(camera.Background());
  // The box stands at height 320 counted from the bottom, which is row 400 - 320 = 80 of the
  // picture counted from the top. Finding sky at row 320 proves that the image is not upside down.
  EXPECT_TRUE(StepUntil([&] {
    const Image picture = screen.Picture();
    return picture.At(60, 320) == sky && picture.At(60, 80) == ToPixel(Color::Black());
  }));

  screen.Do({"mousemove", "60", "80", "click", "1"});
  EXPECT_TRUE(StepUntil([&] { return isTapped; }));

  // A key goes to the window that has the focus, so the focus is set and waited for first.
  screen.Do({"search", "--name", "Test window", "windowfocus", "--sync", "key", "Escape"});
  EXPECT_TRUE(StepUntil([] { return GetInput().WasKeyPressed(Key::Escape); }));

  screen.Do({"search", "--name", "Test window", "windowsize", "200", "360"});
  EXPECT_TRUE(StepUntil([&] { return platform.Screen().size == glm::ivec2(200, 360); }));
}

TEST(Window, SaysSoWhenThereIsNoDisplay) {
  const ScopedVariable x11("DISPLAY", nullptr);
  const ScopedVariable wayland("WAYLAND_DISPLAY", nullptr);
  const ScopedVariable driver("SDL_VIDEODRIVER", nullptr);
  // The window is built inside a lambda so that the matcher can catch what its constructor throws.
  EXPECT_THAT([] { const Window window("Test", kSize); },
              testing::ThrowsMessage<FatalError>(testing::HasSubstr("no display")));
}

}  // namespace
}  // namespace Engine
