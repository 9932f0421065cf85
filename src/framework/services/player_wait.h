#pragma once

#include "framework/prelude.h"

namespace Tarnic::ServicesManagerNS {

/// Held while the game waits for the player's own answer, as the start-up does for the consent form of a first launch.
/// That time is the player's, so whatever judges the start-up slow leaves it out: `const PlayerWait asking;`.
/// Main thread only.
class PlayerWait final {
 public:
  PlayerWait();
  ~PlayerWait();
  PlayerWait(const PlayerWait&) = delete;
  PlayerWait& operator=(const PlayerWait&) = delete;

  /// Real seconds since start-up, less those in which a `PlayerWait` was held. It stands still while one is.
  [[nodiscard]] static double RealSecondsExceptWaits();

 private:
  struct Waits;
  /// A wait that ends at shutdown may outlive the count.
  Ref<Waits> _waits;
};

}  // namespace Tarnic::ServicesManagerNS
