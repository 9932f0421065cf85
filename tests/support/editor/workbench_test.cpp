/*
 * Exposes a sample class to the staff editor and opens the editor on two instances of it. `Expose`
 * sorts the members into named groups, and `Unfold` taps those same names. `PrepareRuntime` makes
 * the instances and `SetUp` then opens the pane, while `calls` records what the buttons passed on.
 */
#include "support/editor/workbench_test.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "framework/expose/expose.h"

namespace Testing {

void Workbench::Expose(Tarnic::ExposedMembers& members) {
  const Tarnic::ExposedMembers::Mark numbers{.groupName = "Numbers"};
  members.Field("count", &Workbench::count, numbers);
  members.Field("percent", &Workbench::percent, numbers, {.slider = true, .min = 0, .max = 100, .shifter = true});
  members.Field("ratio", &Workbench::ratio, numbers, {.shifter = true, .shifterValue = 0.5f});
  // The field starts at 250, so one shift up asks for 260, more than the 255 a `uint8_t` can hold.
  members.Field("tiny", &Workbench::tiny, numbers, {.shifter = true, .shifterValue = 10});
  // One shift of 1e20 is already past the range of a 64-bit integer.
  members.Field("price", &Workbench::price, numbers, {.shifter = true, .shifterValue = 1e20f});
  // Has a mark of its own for the automatic update, but repeats the group name to stay among the
  // numbers.
  members.Field("ticks", &Workbench::ticks, {.groupName = "Numbers", .autoUpdateFrames = 30}, {.readOnly = true});
  members.Property("Twice", &Workbench::Twice, numbers);

  const Tarnic::ExposedMembers::Mark others{.groupName = "Others"};
  members.Field("flag", &Workbench::flag, others);
  members.Field("weather", &Workbench::weather, others);
  members.Field("title", &Workbench::title, others);
  members.Field("place", &Workbench::place, others);
  members.Field("locked", &Workbench::locked, others, {.readOnly = true});
  members.Field("list", &Workbench::list, others);

  using Args = std::vector<Engine::Value>;
  members.Method("GiveAll", &Workbench::GiveAll, {.autoCloseEditor = true, .groupName = "Actions"});
  members.Method("Give(amount, reason)", &Workbench::Give, {.groupName = "Actions", .args = Args{5, "gift"}});
  // `Give` once more, with one argument for its two parameters, so that the arguments do not fit
  // the method.
  members.Method("Misfit(amount, reason)", &Workbench::Give, {.groupName = "Actions", .args = Args{5}});
  members.Method("Fail", &Workbench::Fail, {.groupName = "Actions"});
}

void Workbench::Give(int amount, const std::string& reason) {
  // `Give(5, "gift")` records "5 for <gift>". The brackets keep an empty reason visible.
  calls.push_back(fmt::format("{} for <{}>", amount, reason));
}

void Workbench::Fail() const { throw std::runtime_error("It broke."); }

void WorkbenchTest::SetUp() {
  StartServices();
  OpenParameters();
}

void WorkbenchTest::PrepareRuntime() {
  // The class is exposed before the base installs the staff tools, and the instances are made once
  // the empty scene has loaded, so that they belong to it.
  Vantoly::ExposeClass<Workbench>();
  EditorTest::PrepareRuntime();
  left = Engine::SceneObject::Create("Left").Add<Workbench>();
  right = Engine::SceneObject::Create("Right").Add<Workbench>();
}

void WorkbenchTest::Unfold(const std::string& group) {
  player.Tap(group);
  player.Tap(group + ":Left");
}

}  // namespace Testing
