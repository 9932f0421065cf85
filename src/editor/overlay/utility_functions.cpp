/*
 * Copies two of the editor's settings into switches that staff can edit, and writes them back on
 * demand. The switches are read once, when the component is created. Changing one has no effect
 * until `Apply` stores both and has the overlay set up its button and counter again.
 */
#include "editor/overlay/utility_functions.h"

#include "editor/overlay/in_game_editor_ui.h"
#include "framework/expose/expose.h"

namespace Tarnic::InGame::Editor::Utility {
namespace {

struct StaticSwitches {
  bool closeAfterInvokingMethod = false;
};

}  // namespace

void UtilityFunctions::Expose(ExposedMembers& members) {
  const ExposedMembers::Mark utility{.groupName = "Utility"};
  members.Field("closeAfterInvokingMethod", &CloseAfterInvokingMethod, utility);
  members.Field("showConsole", &UtilityFunctions::_showConsole, utility);
  members.Field("showFPS", &UtilityFunctions::_showFPS, utility);
  members.Method("Apply", &UtilityFunctions::Apply, utility);
}

UtilityFunctions::UtilityFunctions(InGameEditorUI& overlay) : _overlay(overlay) {}

bool& UtilityFunctions::CloseAfterInvokingMethod() { return Slot<StaticSwitches>().closeAfterInvokingMethod; }

void UtilityFunctions::OnCreate() {
  // The setting says "invisible" and the switch says "shown", so the value is negated here and
  // again in `Apply`.
  _showConsole = !InGameEditor::Instance()->openEditorButtonVariables.isInvisible;
  _showFPS = InGameEditor::Instance()->showFPSCounter.enabled;
}

void UtilityFunctions::Apply() const {
  InGameEditor& settings = *InGameEditor::Instance();
  // Both settings are stored first, because the overlay calls below are handed these same objects.
  settings.openEditorButtonVariables.isInvisible = !_showConsole;
  settings.showFPSCounter.enabled = _showFPS;
  _overlay->SetupButton(settings.openEditorButtonVariables);
  _overlay->SetupFPSCounter(settings.showFPSCounter);
}

}  // namespace Tarnic::InGame::Editor::Utility
