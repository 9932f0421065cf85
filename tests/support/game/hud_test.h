#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/game/park_test.h"

namespace Testing {

/// A park test that works and reads the screens as a player does.
class HudTest : public ParkTest {
 protected:
  /// The names of the widgets that a tap would reach now.
  [[nodiscard]] static std::vector<std::string> Tappable();
  [[nodiscard]] static bool CanTap(std::string_view name);
  /// Waits until the widget can be tapped, taps it, and lets the panels come to rest.
  void TapWidget(std::string_view name);

  [[nodiscard]] static bool IsShown(std::string_view name) { return Named(name).IsActiveInHierarchy(); }
  /// The texts that are shown at and under the object.
  [[nodiscard]] static std::vector<std::string> TextsOf(std::string_view name);
};

}  // namespace Testing
