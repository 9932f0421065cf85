#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/key.h"

namespace Engine {

/// Something that the player or the system did.
struct PlatformEvent {
  /// `MouseLeave`: the mouse went off the screen.
  enum class Type {
    FingerDown,
    FingerMove,
    FingerUp,
    MouseLeave,
    Pinch,
    KeyDown,
    KeyUp,
    Text,
    Background,
    Foreground,
    Quit
  };

  Type type;
  /// The mouse is finger 0.
  int finger = 0;
  /// Pixels from the bottom left of the screen.
  Vec2 position;
  /// How far a pinch spreads the fingers; negative closes them.
  float pinchPixels = 0;
  Key key = Key::Other;
  std::string text;
};

/// The shape of the mouse pointer: a hand over what a click would work.
enum class Cursor { Arrow, Hand };

/// What the platform tells of the device and of the user's locale.
struct DeviceFacts {
  std::string platformName = "Linux";
  std::string model;
  std::string operatingSystem;
  std::string processor;
  int processorCount = 1;
  int memoryMegabytes = 0;
  /// The two-letter code of the user's language.
  std::string language = "en";
  /// The code of the user's country, such as "BR"; empty when the locale names none.
  std::string region;
  bool isNetworkReachable = true;
};

/// The screen as the game sees it, in pixels.
struct ScreenFacts {
  glm::ivec2 size{540, 960};
  /// The part that no notch or system bar covers.
  Rect safeArea{{0, 0}, {540, 960}};

  [[nodiscard]] static ScreenFacts OfSize(glm::ivec2 size) { return {size, {{0, 0}, size}}; }
  [[nodiscard]] bool IsPortrait() const { return size.y >= size.x; }
  /// The density of a phone with this many pixels on a six-inch diagonal.
  [[nodiscard]] float Dpi() const { return glm::length(Vec2(size)) / 6; }
};

/// Everything that reaches the engine from outside: clocks, chance, input and the device.
class Platform {
 public:
  virtual ~Platform() = default;

  /// Seconds since start-up, also counted in the background. Any thread.
  [[nodiscard]] virtual double RealSeconds() const = 0;
  /// Any thread.
  [[nodiscard]] virtual std::chrono::system_clock::time_point WallClock() const = 0;
  /// How far local time is ahead of UTC at that moment. Any thread.
  [[nodiscard]] virtual std::chrono::seconds ZoneOffset(std::chrono::sys_seconds at) const = 0;
  [[nodiscard]] virtual uint64_t RandomSeed() const = 0;

  /// Returns once `frameSeconds` have passed since the previous frame began; in the background, once there is an event.
  virtual void WaitForNextFrame(double frameSeconds) = 0;
  [[nodiscard]] virtual std::vector<PlatformEvent> TakeEvents() = 0;

  [[nodiscard]] virtual const DeviceFacts& Device() const = 0;
  [[nodiscard]] virtual ScreenFacts Screen() const = 0;
  /// Whether every frame is drawn; when not, the screen is drawn only on demand.
  [[nodiscard]] virtual bool ShowsFrames() const = 0;
  /// False for a simulated device, which must make no noise and reach nothing but loopback addresses.
  [[nodiscard]] virtual bool IsRealDevice() const = 0;
  /// Tells the platform how many web requests are in flight, so that a simulated clock can wait for them.
  virtual void OnRequestsInFlight(int /*count*/) {}

  /// A device without a mouse ignores it.
  virtual void SetCursor(Cursor /*cursor*/) {}

  [[nodiscard]] virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
};

/// The platform of the running runtime.
[[nodiscard]] Platform& GetPlatform();

}  // namespace Engine
