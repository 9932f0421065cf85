#pragma once

#include <string_view>

#include "support/game/park_test.h"

namespace Testing {

/// A park test that works the screens as a player does.
class HudTest : public ParkTest {
 protected:
  /// Waits until the widget can be tapped, taps it, and lets the panels come to rest.
  void TapWidget(std::string_view name);
};

}  // namespace Testing
