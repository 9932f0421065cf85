#include "engine/platform/message_box.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace Engine {
namespace {

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

/// SDL would try to show the box on a display even when it was told to draw elsewhere.
bool SomeoneCanSeeIt() {
  if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) return false;
  if (!IsSet("SDL_VIDEODRIVER")) return true;
  const std::string_view drivers = std::getenv("SDL_VIDEODRIVER");
  return drivers.find("x11") != std::string_view::npos || drivers.find("wayland") != std::string_view::npos;
}

}  // namespace

void ShowErrorBox(const std::string& title, const std::string& text) {
  if (SomeoneCanSeeIt()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace Engine
