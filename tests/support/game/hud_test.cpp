/*
 * Taps a named widget once tappable, then runs 0.6 seconds for panels to settle.
 */
#include "support/game/hud_test.h"

namespace Testing {

void HudTest::TapWidget(std::string_view name) {
  constexpr double kSettlingSeconds = 0.6;
  (void)RunUntil([&] { return CanTap(name); });
  Tap(TapPointOf(name));
  RunSeconds(kSettlingSeconds);
}

}  // namespace Testing
