#pragma once

#include <atomic>
#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/graphics/frame_stats.h"
#include "playtest/player.h"

namespace Playtest {

/// Plays the lines of a script on the running game.
class Script {
 public:
  Script(Player& player, std::ostream& output);

  /// Throws a `Failure` that names the first line that fails. Blank lines and lines that start with "#" are skipped.
  void Run(std::istream& lines);

 private:
  class Arguments;

  void RunLine(std::string_view line);
  void Tap(Arguments& arguments);
  void Shoot(const std::string& file);
  void PrintTappable();
  void PrintMarked();
  void PrintState();

  Player& _player;
  std::ostream& _output;
  Engine::FrameStats _lastShot;
  std::atomic<int> _errors = 0;
  Engine::LogListener _errorCounter;
};

}  // namespace Playtest
