#pragma once

#include <atomic>
#include <utility>

#include "engine/platform/platform.h"

namespace Engine {

/// A simulated device for tests and scripts. Its clocks move a frame at a time, as fast as the processor allows and the
/// same way for the same seed; while a web request is in flight they run no faster than real time.
class VirtualPlatform final : public Platform {
 public:
  /// Noon UTC on Monday, 2 March 2026.
  static constexpr std::chrono::sys_seconds kDefaultStart{std::chrono::seconds(1'772'452'800)};

  VirtualPlatform() { SetWallClock(kDefaultStart); }

  /// Queues an event for the next frame.
  void Send(PlatformEvent event) { _events.push_back(std::move(event)); }
  /// Lets real and wall time pass without a frame.
  void Advance(double seconds);
  /// The same once the requests in flight are answered, so that a server on this clock gets each when it was sent.
  void AdvanceAfterRequests(double seconds);
  /// Changes the device's calendar clock, as its user might.
  void SetWallClock(std::chrono::system_clock::time_point now);
  /// Counts real time from 0 again, as for a new process.
  void RestartRealClock() { _startedAt = _elapsed.load(); }

  [[nodiscard]] double RealSeconds() const override;
  [[nodiscard]] std::chrono::system_clock::time_point WallClock() const override;
  [[nodiscard]] std::chrono::seconds ZoneOffset(std::chrono::sys_seconds) const override { return zoneOffset; }
  [[nodiscard]] uint64_t RandomSeed() const override { return seed; }

  void WaitForNextFrame(double frameSeconds) override;
  [[nodiscard]] std::vector<PlatformEvent> TakeEvents() override { return std::exchange(_events, {}); }

  [[nodiscard]] const DeviceFacts& Device() const override { return device; }
  [[nodiscard]] ScreenFacts Screen() const override { return screen; }
  [[nodiscard]] bool ShowsFrames() const override { return showsFrames; }
  [[nodiscard]] bool IsRealDevice() const override { return false; }
  void OnRequestsInFlight(int count) override { _requestsInFlight = count; }

  void SetCursor(Cursor shape) override { cursor = shape; }

  [[nodiscard]] std::string Clipboard() const override { return clipboard; }
  void SetClipboard(const std::string& text) override { clipboard = text; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

  uint64_t seed = 1;
  std::chrono::seconds zoneOffset{0};
  DeviceFacts device{.model = "Virtual phone",
                     .operatingSystem = "Linux",
                     .processor = "Virtual",
                     .processorCount = 8,
                     .memoryMegabytes = 4096};
  ScreenFacts screen;
  bool showsFrames = false;
  /// When above 0, every frame takes this long whatever the target frame rate.
  double forcedFrameSeconds = 0;
  /// The last shape asked for.
  Cursor cursor = Cursor::Arrow;
  std::string clipboard;
  std::vector<std::string> openedUrls;

 private:
  std::atomic<std::chrono::nanoseconds> _elapsed{};
  std::atomic<std::chrono::nanoseconds> _startedAt{};
  std::atomic<std::chrono::system_clock::time_point> _wallClockAtStart;
  std::atomic<int> _requestsInFlight = 0;
  std::vector<PlatformEvent> _events;
};

}  // namespace Engine
