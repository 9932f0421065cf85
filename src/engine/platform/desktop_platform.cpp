#include "engine/platform/desktop_platform.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include <csignal>
#include <ctime>
#include <fstream>
#include <random>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/desktop_events.h"

namespace Engine {
namespace {

/// A signal does not always end the wait for an event, so the background looks again this often.
constexpr int kBackgroundWaitMilliseconds = 250;

/// Unlike the steady clock, this one keeps counting while the machine sleeps.
double SecondsSinceBoot() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Closing the terminal that the game was started from is one more way to ask it to quit, unless it was told not to
/// mind.
void QuitOnHangUp() {
  if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
}

uint64_t FreshSeed() {
  std::random_device source;
  return std::uniform_int_distribution<uint64_t>()(source);
}

/// What follows `key` and its separator on the first line of a system file that starts with it.
std::optional<std::string> SystemFact(const char* file, std::string_view key = {}) {
  std::ifstream stream(file);
  for (std::string line; std::getline(stream, line);) {
    const size_t start = line.find_first_not_of(" \t:", key.size());
    if (line.starts_with(key) && start != std::string::npos) return line.substr(start);
  }
  return std::nullopt;
}

DeviceFacts ReadDeviceFacts() {
  utsname system{};
  uname(&system);
  DeviceFacts facts{.model = SystemFact("/sys/class/dmi/id/product_name").value_or("PC"),
                    .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
                    .processor = SystemFact("/proc/cpuinfo", "model name").value_or(system.machine),
                    .processorCount = SDL_GetCPUCount(),
                    .memoryMegabytes = SDL_GetSystemRAM()};

  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
  if (locale && locale->language && std::string_view(locale->language).size() == 2) facts.language = locale->language;
  if (locale && locale->country) facts.region = locale->country;
  return facts;
}

}  // namespace

DesktopPlatform::DesktopPlatform(const std::string& title, std::optional<glm::ivec2> size)
    : _window(title, size),
      _device(ReadDeviceFacts()),
      _screen(ScreenFacts::OfSize(_window.SizeInPixels())),
      _seed(FreshSeed()),
      _startedAt(SecondsSinceBoot()) {
  QuitOnHangUp();
}

double DesktopPlatform::RealSeconds() const { return SecondsSinceBoot() - _startedAt; }

std::chrono::system_clock::time_point DesktopPlatform::WallClock() const { return std::chrono::system_clock::now(); }

std::chrono::seconds DesktopPlatform::ZoneOffset(std::chrono::sys_seconds at) const {
  const std::time_t time = at.time_since_epoch().count();
  std::tm local{};
  localtime_r(&time, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

void DesktopPlatform::WaitForNextFrame(double frameSeconds) {
  if (_isInBackground) {
    SDL_WaitEventTimeout(nullptr, kBackgroundWaitMilliseconds);
    return;
  }
  // Counting from when the last frame was due keeps the rate exact; a late frame is not made up for.
  const double now = RealSeconds();
  _frameDueAt = std::max(_frameDueAt + frameSeconds, now);
  std::this_thread::sleep_for(std::chrono::duration<double>(_frameDueAt - now));
}

std::vector<PlatformEvent> DesktopPlatform::TakeEvents() {
  std::vector<PlatformEvent> events;
  for (SDL_Event raw; SDL_PollEvent(&raw) != 0;) {
    std::optional<PlatformEvent> event = Translate(raw, _window);
    if (!event) continue;
    if (event->type == PlatformEvent::Type::Background) _isInBackground = true;
    if (event->type == PlatformEvent::Type::Foreground) _isInBackground = false;
    events.push_back(std::move(*event));
  }
  _screen = ScreenFacts::OfSize(_window.SizeInPixels());
  return events;
}

void DesktopPlatform::SetCursor(Cursor cursor) {
  if (std::exchange(_cursor, cursor) == cursor) return;
  if (cursor == Cursor::Hand && !_hand) _hand = {SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor};
  SDL_Cursor* const shape = cursor == Cursor::Hand ? _hand.get() : SDL_GetDefaultCursor();
  if (shape) SDL_SetCursor(shape);
}

std::string DesktopPlatform::Clipboard() const {
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void DesktopPlatform::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void DesktopPlatform::OpenUrl(const std::string& url) {
  // The desktop's opener would as readily start a local file, and addresses can come from remote settings.
  if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
    Log::Warning(fmt::format("Only web and mail addresses are opened, not \"{}\"", url));
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
  }
}

}  // namespace Engine
