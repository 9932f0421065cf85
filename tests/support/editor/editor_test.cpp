#include "support/editor/editor_test.h"

#include "editor/staff_tools.h"
#include "engine/scene/scene_manager.h"
#include "storage/data_cache_local.h"

namespace Testing {
namespace {

using namespace Engine;

SceneObject* FindShown(std::string_view name) {
  for (const UiRect* rect : Scenes().FindAll<UiRect>()) {
    if (rect->Object().Name() == name) return &rect->Object();
  }
  return nullptr;
}

}  // namespace

EditorTest::EditorTest() {
  config.isStaffProgram = true;
  Restart();
  AddServices<Tarnic::DataCacheLocalNS::DataCacheLocal>();
}

void EditorTest::PrepareRuntime() {
  Vantoly::InstallStaffTools();
  Scenes().Register("Empty", [](Scene&) {});
  Await(Scenes().Load("Empty")->GetTask());
}

void EditorTest::OpenParameters() {
  player.Tap("OpenEditor");
  (void)player.TryTap("ParametersTab");
}

void EditorTest::Retype(std::string_view field, const std::string& text) {
  player.Tap(field);
  Shown(field).Get<TextField>()->SetTextSilently("");
  Type(text);
}

SceneObject& EditorTest::Shown(std::string_view name) {
  SceneObject* object = FindShown(name);
  if (!object) throw std::runtime_error(std::string(name) + " is not shown.");
  return *object;
}

bool EditorTest::IsShown(std::string_view name) { return FindShown(name) != nullptr; }

std::string EditorTest::FieldText(std::string_view field) { return Shown(field).Get<TextField>()->Text(); }

}  // namespace Testing
