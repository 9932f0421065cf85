#pragma once

#include <optional>

#include "support/backend/test_backend.h"
#include "support/e2e/running_game.h"

namespace Bench {

/// The whole game, with every service, on a save of the last park in which everything is bought.
class FullPark : public Testing::TestDevice, public Testing::RunningGame {
 public:
  enum class Servers { None, Local };
  /// All the visitors that the game has; the buses alone bring fewer.
  static constexpr int kMostVisitors = 600;

  explicit FullPark(Servers servers = Servers::Local);
  ~FullPark() override { Quit(); }

  /// Launches, and plays until the crowd has spread over the park. From then on, arrivals on top of the buses' keep it
  /// at `visitors` or more.
  void Open(int visitors = 0);
  [[nodiscard]] static int Visitors();

  std::optional<Testing::TestBackend> backend;
};

}  // namespace Bench
