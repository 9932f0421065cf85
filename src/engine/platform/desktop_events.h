#pragma once

#include <optional>

#include "engine/platform/platform.h"

union SDL_Event;

namespace Engine {

class Window;

/// What an event of the window system means on a phone, if anything.
[[nodiscard]] std::optional<PlatformEvent> Translate(const SDL_Event& event, const Window& window);

}  // namespace Engine
