#pragma once

#include <string_view>

#include "game/economy/idle_features_levels_prices_scriptable.h"
#include "game/hud/ui_controller.h"
#include "support/engine/screen_reader.h"
#include "support/framework/services_test.h"
#include "support/game/park_reader.h"

namespace Testing {

/// A test of the real park scene over a real local store. The save starts out just past the tutorial, with the first
/// lane open; change it, then `OpenPark`.
class ParkTest : public ServicesTest, public ScreenReader, public ParkReader {
 protected:
  ParkTest();

  // The save. A level above the feature's last counts as the last.
  static constexpr int kTopLevel = 1000;
  static void SaveLevel(std::string_view featureId, int level);
  /// The first `count` animals, or lanes.
  static void SaveAnimals(int count, int level = 0);
  static void SaveLanes(int count, int level = 0);
  static void SaveAscend(int ascend);
  static void SaveMoney(const Vantoly::Money& money);
  /// Everything that the park of that ascend level has to sell.
  static void SaveFullPark(int ascend);

  void OpenPark();
  /// Quits cleanly and opens the park again from what was saved.
  void ReopenPark();

  /// Throws when there is no such feature.
  [[nodiscard]] static Vantoly::IdleFeature& Feature(std::string_view category, int index);
  [[nodiscard]] static Vantoly::UiController& Ui() { return Game().UiController(); }
  static void SetMoney(const Vantoly::Money& money);

  /// Puts the object in the middle of the screen and answers a pixel at which its collider takes a press.
  Engine::Vec2 Aim(Engine::SceneObject& object);
  void TapOn(std::string_view name) { Tap(Aim(Named(name))); }
};

}  // namespace Testing
