#include "editor/console/sharing/dropdown_handler.h"

#include <algorithm>
#include <vector>

#include "editor/console/sharing/share_types.h"
#include "editor/core/in_game_editor.h"
#include "engine/scene/scene_object.h"
#include "framework/services/services_manager.h"
#include "identity/application_id_service.h"

namespace Tarnic::InGame::Editor::Console {

void DropdownHandler::OnStart() {
  if (const auto id = TryGetService<AppId::ApplicationIdService>()) _appChannel = "#app_" + id->AppSlug();

  std::vector<std::string> options{InGameEditor::Instance()->DefaultSlackChannel()};
  if (!_appChannel.empty()) options.push_back(_appChannel);
  if (std::ranges::find(options, kBackupChannel) == options.end()) options.emplace_back(kBackupChannel);
  options.emplace_back(CustomChannelEntry);

  _dropdown->SetOptions(options);
  _dropdown->valueChanged.Add(this, &DropdownHandler::DropdownItemSelected);
  DropdownItemSelected(_dropdown->Value());
}

void DropdownHandler::DropdownItemSelected(int index) {
  _result = _dropdown->Options().at(index);
  _inputField->Object().SetActive(_result == CustomChannelEntry);
}

}  // namespace Tarnic::InGame::Editor::Console
