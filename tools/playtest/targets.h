#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Playtest {

/// Something that a player could tap now, and a pixel at which a tap reaches it.
struct Target {
  std::string name;
  Engine::Vec2 point;
};

/// The widgets, topmost first, then the objects of the world that no widget covers.
[[nodiscard]] std::vector<Target> FindTargets();

/// Nothing when every object of that name is covered, hidden, off the screen or disabled.
[[nodiscard]] std::optional<Engine::Vec2> FindTarget(std::string_view name);

}  // namespace Playtest
