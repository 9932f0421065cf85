/*
 * Opens a window through SDL with an OpenGL ES 3 context, and converts the system's coordinates to
 * pixels. Both constructors start the video system first and then share one routine that makes the
 * window and its context. The members are declared in that order, so the context goes first, then
 * the window, and SDL shuts down last.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include <vector>

#include "engine/core/runtime.h"
#include "engine/graphics/gl.h"
#include "engine/platform/platform.h"

namespace Engine {
namespace {

/// The rest of the display's height is left for the title bar.
constexpr float kLargestHeightShare = 0.95f;

glm::ivec2 DefaultSize() {
  const Vec2 size = ScreenFacts().size;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
  // Only ever shrinks the size, keeping its shape: one 1000 high on a display with 800 usable is
  // scaled by 0.95 * 800 / 1000 = 0.76. The smallest size is applied last, to each side, and wins
  // even on a display too low for it.
  return glm::max(glm::ivec2(size * std::min(1.0f, kLargestHeightShare * static_cast<float>(usable.h) / size.y)),
                  Window::kSmallestSize);
}

/// Mesa's driver has globals that it never frees, so unloading it with each context would leak them each time.
void KeepDriverLoaded() {
  std::vector<std::string> libraries;
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void* names) {
        // The names are copied, so that `dlopen` is called after the walk and not from inside its
        // callback. Returning 0 keeps the walk going.
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
      },
      &libraries);
  for (const std::string& library : libraries) {
    const bool isDriver = library.ends_with("_dri.so") || library.find("_mesa.so") != std::string::npos;
    // RTLD_NOLOAD finds only what is loaded already, and RTLD_NODELETE then keeps it in memory for
    // the rest of the process.
    if (isDriver) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
}

}  // namespace

Window::Video::Video(bool isOffscreen) {
  if (isOffscreen) {
    // The override goes before an SDL_VIDEODRIVER set in the environment, unlike the plain hint in
    // the other branch.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Without this SDL would turn an interrupt into a quit event, and Ctrl+C would no longer end
    // the process by itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    // Left to itself, SDL would fall back on a driver that shows nothing. The user's own choice still goes first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  }
  // Otherwise each touch would arrive a second time, as a mouse event.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) == 0) return;

  // The destructor does not run for a constructor that throws, so SDL is shut down here.
  SDL_Quit();
  throw FatalError("There is no display to open a window on: start it from a desktop, or set DISPLAY.");
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window() : _video(true) { Open("", {1, 1}, SDL_WINDOW_HIDDEN); }

Window::Window(const std::string& title, std::optional<glm::ivec2> size) : _video(false) {
  const glm::ivec2 wanted = size ? *size : DefaultSize();
  Open(title, wanted, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  // A window opened at 800 x 400 gets a minimum of 360 x 400.
  SDL_SetWindowMinimumSize(_window.get(), std::min(kSmallestSize.x, wanted.x), std::min(kSmallestSize.y, wanted.y));
  SDL_GL_SetSwapInterval(Gl::IsSoftware() ? 0 : 1);  // a slow frame should not also wait for the display
}

glm::ivec2 Window::SizeInPixels() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
  // At least 1 each way, so that callers can divide by it.
  return glm::max(size, 1);
}

Vec2 Window::ToPixels(Vec2 point) const {
  glm::ivec2 size;
  SDL_GetWindowSize(_window.get(), &size.x, &size.y);
  // Aims at the middle of the point and turns the y axis over. With 400 x 800 points on 800 x 1600
  // pixels, the top left point (0, 0) becomes pixel position (1, 1599).
  const Vec2 share = (point + 0.5f) / Vec2(size);
  return Vec2(share.x, 1 - share.y) * Vec2(SizeInPixels());
}

void Window::SetIcon(Image icon) {
  // The surface borrows the pixels of `icon`, which is held by value and so outlives it. SDL
  // copies what it needs for the window.
  SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.Pixels().data(), icon.Width(), icon.Height(), 32,
                                                                  icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(_window.get(), surface);
  SDL_FreeSurface(surface);
}

void Window::Present() { SDL_GL_SwapWindow(_window.get()); }

void Window::Open(const std::string& title, glm::ivec2 size, uint32_t flags) {
  // These attributes shape the window's pixel format as well as the context, so they are set
  // before either is made.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  _window = {SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              flags | SDL_WINDOW_OPENGL),
             SDL_DestroyWindow};
  if (_window) _context = {SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext};
  // Covers a window that could not be made too, as then no context was tried.
  if (!_context) throw FatalError(fmt::format("OpenGL ES 3 is needed, and is not available: {}", SDL_GetError()));
  // Has to follow the context, since making that is what brings the driver into memory.
  KeepDriverLoaded();
}

}  // namespace Engine
