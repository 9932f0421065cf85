/*
 * Brings up the staff tools over an empty scene and works their text fields by taps and typing.
 * The constructor restarts the runtime after setting the staff flag, so that the new one starts
 * with it.
 */
#include "support/editor/editor_test.h"

#include "editor/staff_tools.h"
#include "engine/scene/scene_manager.h"
#include "storage/data_cache_local.h"

namespace Testing {

using namespace Engine;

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
  // Without this the typing would add to the old text: retyping "3" as "7" has to leave just "7".
  Shown(field).Get<TextField>()->SetTextSilently("");
  Type(text);
}

std::string EditorTest::FieldText(std::string_view field) { return Shown(field).Get<TextField>()->Text(); }

}  // namespace Testing
