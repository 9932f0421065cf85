#pragma once

#include <memory>
#include <optional>

#include "engine/platform/platform.h"
#include "engine/platform/window.h"

struct SDL_Cursor;

namespace Engine {

/// The real machine, with a window as the phone's screen. The mouse is one finger and the wheel a pinch; minimising is
/// going to the background; closing the window, SIGINT, SIGTERM and SIGHUP ask to quit.
class DesktopPlatform final : public Platform {
 public:
  /// Opens the window, or throws a `FatalError`. To fill it, hand `GetWindow()` to the runtime's `Display`.
  DesktopPlatform(const std::string& title, std::optional<glm::ivec2> size);

  [[nodiscard]] Window& GetWindow() { return _window; }

  [[nodiscard]] double RealSeconds() const override;
  [[nodiscard]] std::chrono::system_clock::time_point WallClock() const override;
  [[nodiscard]] std::chrono::seconds ZoneOffset(std::chrono::sys_seconds at) const override;
  [[nodiscard]] uint64_t RandomSeed() const override { return _seed; }

  void WaitForNextFrame(double frameSeconds) override;
  [[nodiscard]] std::vector<PlatformEvent> TakeEvents() override;

  [[nodiscard]] const DeviceFacts& Device() const override { return _device; }
  [[nodiscard]] ScreenFacts Screen() const override { return _screen; }
  [[nodiscard]] bool ShowsFrames() const override { return true; }
  [[nodiscard]] bool IsRealDevice() const override { return true; }

  void SetCursor(Cursor cursor) override;

  [[nodiscard]] std::string Clipboard() const override;
  void SetClipboard(const std::string& text) override;
  void OpenUrl(const std::string& url) override;

 private:
  Window _window;
  /// Made on first use, and freed before the window's video system stops.
  std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> _hand{nullptr, nullptr};
  Cursor _cursor = Cursor::Arrow;
  DeviceFacts _device;
  ScreenFacts _screen;
  uint64_t _seed;
  double _startedAt;
  double _frameDueAt = 0;
  bool _isInBackground = false;
};

}  // namespace Engine
