#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/expose/expose_fwd.h"
#include "framework/prelude.h"
#include "support/editor/editor_test.h"

namespace Testing {

enum class Weather { Sun, Rain, Snow };
ENUM_NAMES(Weather, Sun, Rain, Snow)

/// A class with a member of every kind that the editor knows, in the groups "Numbers", "Others" and "Actions".
struct Workbench final : Engine::Component {
  static void Expose(Tarnic::ExposedMembers& members);

  int count = 3;
  int percent = 50;
  float ratio = 2;
  uint8_t tiny = 250;
  long double price = 0;
  int ticks = 0;

  bool flag = false;
  Weather weather = Weather::Rain;
  std::string title = "zoo";
  Engine::Vec3 place{1, 2, 3};
  bool locked = true;
  std::vector<int> list;

  /// What its methods were called with.
  std::vector<std::string> calls;
  void GiveAll() { calls.emplace_back("all"); }
  void Give(int amount, const std::string& reason);
  void Fail() const;
  [[nodiscard]] int Twice() const { return 2 * count; }
};

/// The editor, open on the workbenches "Left" and "Right".
class WorkbenchTest : public EditorTest {
 protected:
  void SetUp() override;
  void PrepareRuntime() override;

  /// Opens the group, and in it the instance "Left".
  void Unfold(const std::string& group);

  Engine::Ref<Workbench> left;
  Engine::Ref<Workbench> right;
};

}  // namespace Testing
