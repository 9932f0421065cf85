#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/game_session.h"
#include "engine/data/json.h"
#include "playtest/player.h"
#include "support/engine/test_device.h"

namespace Testing {

/// The whole program on a test device, played as `playtest` plays it.
class RunningGame {
 public:
  explicit RunningGame(TestDevice& device) : player(device.platform), _device(device) {}

  /// Seeds the save with a feature's last bought level, before `Launch`.
  static void SaveLevel(std::string_view featureId, int level);

  /// Starts the game on the device's running runtime. Override settings and seed the save first.
  void Launch();
  /// Quits cleanly and starts again on the same save, that many seconds later.
  void Relaunch(double secondsLater = 0);

  /// Runs script lines and answers what they printed. Throws when one fails.
  std::string Play(const std::string& lines);
  /// What the line `state` prints.
  [[nodiscard]] Engine::Json State() { return Engine::Json::Parse(Play("state")); }

  Playtest::Player player;
  /// Whether a finger taps "accept all" when the start-up asks for consent. Clear it to answer the form yourself.
  bool acceptsConsent = true;

 private:
  TestDevice& _device;
  std::optional<Vantoly::GameSession> _session;
};

}  // namespace Testing
