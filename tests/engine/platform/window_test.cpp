#include <SDL.h>
#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "engine/input/input.h"
#include "engine/io/files.h"
#include "engine/platform/desktop_platform.h"
#include "engine/platform/display.h"
#include "engine/world/collider.h"
#include "engine/world/scenery.h"
#include "support/engine/drawing.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

constexpr glm::ivec2 kSize{240, 400};

/// Sets an environment variable, or with null unsets it, for as long as it exists.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : _name(name) {
    if (const char* before = std::getenv(name)) _before = before;
    Set(value);
  }
  ~ScopedVariable() { Set(_before ? _before->c_str() : nullptr); }

 private:
  void Set(const char* value) const { value ? setenv(_name, value, 1) : unsetenv(_name); }

  const char* _name;
  std::optional<std::string> _before;
};

/// An X server whose screen is as large as the window, and is a file.
class VirtualScreen {
 public:
  VirtualScreen() {
    const std::string command =
        fmt::format("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 {}x{}x24 -fbdir '{}' 2>/dev/null", kSize.x,
                    kSize.y, _folder.Path().string());
    _server = popen(command.c_str(), "r");
    if (std::fscanf(_server, "%d %d", &_process, &_number) != 2) throw std::runtime_error("Xvfb did not start.");
  }
  ~VirtualScreen() {
    kill(_process, SIGTERM);
    pclose(_server);
  }

  [[nodiscard]] std::string Name() const { return fmt::format(":{}", _number); }

  /// From the top left. The file ends with the pixels, blue first.
  [[nodiscard]] Pixel At(int x, int y) const {
    const std::string bytes = Files::Read(_folder.Path() / "Xvfb_screen0").value();
    const size_t start = bytes.size() - 4 * static_cast<size_t>((kSize.y - y) * kSize.x - x);
    const auto channel = [&](size_t index) { return static_cast<uint8_t>(bytes[start + index]); };
    return {channel(2), channel(1), channel(0), 255};
  }

 private:
  Testing::TempDir _folder;
  FILE* _server = nullptr;
  pid_t _process = 0;
  int _number = 0;
};

bool StepUntil(const std::function<bool()>& condition) {
  const double end = GetPlatform().RealSeconds() + 30;
  while (!condition() && GetPlatform().RealSeconds() < end) Runtime::Current().Step();
  return condition();
}

TEST(Window, ShowsTheWorldAndTakesRealClicksKeysAndResizing) {
  const VirtualScreen screen;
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
  EXPECT_TRUE(StepUntil([&] { return screen.At(60, 320) == sky && screen.At(60, 80) == ToPixel(Color::Black()); }));

  ASSERT_EQ(std::system("xdotool mousemove 60 80 click 1"), 0);
  EXPECT_TRUE(StepUntil([&] { return isTapped; }));

  ASSERT_EQ(std::system("xdotool search --name 'Test window' windowfocus --sync key Escape"), 0);
  EXPECT_TRUE(StepUntil([] { return GetInput().WasKeyPressed(Key::Escape); }));

  ASSERT_EQ(std::system("xdotool search --name 'Test window' windowsize 200 360"), 0);
  EXPECT_TRUE(StepUntil([&] { return platform.Screen().size == glm::ivec2(200, 360); }));
}

TEST(Window, SaysSoWhenThereIsNoDisplay) {
  const ScopedVariable x11("DISPLAY", nullptr);
  const ScopedVariable wayland("WAYLAND_DISPLAY", nullptr);
  const ScopedVariable driver("SDL_VIDEODRIVER", nullptr);
  EXPECT_THAT([] { const Window window("Test", kSize); },
              testing::ThrowsMessage<FatalError>(testing::HasSubstr("no display")));
}

}  // namespace
}  // namespace Engine
