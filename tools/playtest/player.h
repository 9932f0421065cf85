#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/platform/virtual_player.h"

namespace Playtest {

/// The game did not do what a script expected of it.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Someone who plays by the names of what is on the screen, with a finger, as on a phone. Every tap goes through real
/// hit testing.
class Player : public Engine::VirtualPlayer {
 public:
  static constexpr double kPatienceSeconds = 30;

  explicit Player(Engine::VirtualPlatform& platform) : VirtualPlayer(platform, Pointer::Finger) {}

  using VirtualPlayer::Hold;
  using VirtualPlayer::Tap;

  /// These throw a `Failure` when nothing of that name can be tapped.
  void Tap(std::string_view name) { Hold(name, 0); }
  void Hold(std::string_view name, double seconds);
  /// Taps it if it can be tapped now.
  bool TryTap(std::string_view name);

  /// Runs until an object of that name can be tapped or a scene of that name is active; else throws a `Failure`.
  void WaitFor(std::string_view name, double seconds = kPatienceSeconds);
  /// Waits until it can be tapped and has stopped moving, then taps it.
  void WaitAndTap(std::string_view name, double seconds = kPatienceSeconds);
};

}  // namespace Playtest
