#include "editor/staff_tools.h"

#include "backend/player_data/data_cache.h"
#include "editor/console/notifications/notification_commands.h"
#include "editor/overlay/in_game_editor_ui.h"
#include "editor/overlay/overlay_template.h"
#include "editor/overlay/utility_functions.h"
#include "editor/tools/console_commands.h"
#include "editor/tools/data_cache_debug.h"
#include "editor/tools/remote_settings_commands.h"
#include "editor/tools/remote_settings_selector.h"
#include "engine/scene/scene_manager.h"
#include "framework/expose/expose.h"

namespace Vantoly {
namespace {

using namespace Tarnic::InGame::Editor;
using namespace Tarnic::DataCacheNS;
using namespace Tarnic::RemoteSettings;

/// Puts up the editor and the cheats once the first scene has loaded.
class StaffToolsStarter final : public Owner {
 public:
  StaffToolsStarter() { Scenes().sceneLoaded.Add(this, &StaffToolsStarter::Start); }

 private:
  void Start(Scene& /*scene*/) {
    Scenes().sceneLoaded.RemoveAll(this);
    SceneObject::Create("ConsoleCommands").Add<ConsoleCommands>();
    InGameEditor::OnGameStartStatic();
  }
};

/// For the commands that a service makes by name when it starts.
template <class Commands>
void RegisterCommands(std::string_view name) {
  ExposeClass<Commands>();
  Templates().Register(std::string(name), [](SceneObject& root) { root.Add<Commands>(); });
}

}  // namespace

void InstallStaffTools() {
  if (!InGameEditor::IsAvailable()) return;
  InGameEditor::CreateCurrentInstance();  // so that faulty settings end the start with their one line

  ExposeClass<ConsoleCommands>();
  ExposeClass<Utility::UtilityFunctions>();
  ExposeClass<InGameEditorUI>();
  ExposeClass<Console::NotificationCommands>();
  RegisterCommands<RemoteSettingsCommands>(RemoteSettingsService::kCommandsTemplate);
  RegisterCommands<DataCacheDebug>(DataCache::kCommandsTemplate);

  Templates().Register(std::string(InGameEditor::kOverlayTemplate), BuildOverlay);
  Templates().Register(std::string(RemoteSettingsSelector::kTemplate), RemoteSettingsSelector::Build);
  (void)Slot<StaffToolsStarter>();
}

}  // namespace Vantoly
