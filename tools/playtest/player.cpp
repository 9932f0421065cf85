/*
 * Finds named things on the screen and touches them where they are at that moment. The waiting
 * methods run the game between looks, so a point is never kept for a later tap.
 */
#include "playtest/player.h"

#include <fmt/format.h>

#include <utility>

#include "engine/scene/scene_manager.h"
#include "playtest/targets.h"

namespace Playtest {

void Player::Hold(std::string_view name, double seconds) {
  const auto point = FindTarget(name);
  if (!point) {
    throw Failure(Engine::Scenes().FindObject(name)
                      ? fmt::format("\"{}\" cannot be tapped: it is covered, hidden, off the screen or disabled", name)
                      : fmt::format("there is nothing named \"{}\"", name));
  }
  Hold(*point, seconds);
}

bool Player::TryTap(std::string_view name) {
  const auto point = FindTarget(name);
  if (point) Tap(*point);
  return point.has_value();
}

void Player::WaitFor(std::string_view name, double seconds) {
  // A scene's name ends the wait too, though it gives nothing to tap.
  if (!RunUntil([&] { return Engine::Scenes().ActiveScene().Name() == name || FindTarget(name); }, seconds)) {
    throw Failure(fmt::format("\"{}\" did not appear within {} s", name, seconds));
  }
}

void Player::WaitAndTap(std::string_view name, double seconds) {
  WaitFor(name, seconds);
  // Empty at first and again whenever the target vanishes, so settling takes two sightings in a
  // row less than a pixel apart.
  std::optional<Engine::Vec2> before;
  const auto hasSettled = [&] {
    const auto now = FindTarget(name);
    const auto previous = std::exchange(before, now);
    return now && previous && glm::distance(*now, *previous) < 1;
  };
  (void)RunUntil(hasSettled, 1);  // what never stands still is tapped on the move
  // Looks once more, and throws if the target has gone meanwhile.
  Tap(name);
}

}  // namespace Playtest
