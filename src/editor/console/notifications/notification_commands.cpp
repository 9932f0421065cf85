#include "editor/console/notifications/notification_commands.h"

#include <array>

#include "editor/console/capture/log_entry.h"
#include "editor/core/in_game_editor.h"
#include "engine/io/preferences.h"
#include "framework/expose/expose.h"

namespace Tarnic::InGame::Editor::Console {
namespace {

constexpr const char* kGroup = "Error Notifications";

struct TypeSwitch {
  LogType type;
  const char* name;
  bool NotificationCommands::* field;
};

constexpr std::array<TypeSwitch, 5> kSwitches{{
    {LogType::Exception, "exceptionEnabled", &NotificationCommands::exceptionEnabled},
    {LogType::Error, "errorEnabled", &NotificationCommands::errorEnabled},
    {LogType::Warning, "warningEnabled", &NotificationCommands::warningEnabled},
    {LogType::Assert, "assertEnabled", &NotificationCommands::assertEnabled},
    {LogType::Log, "logEnabled", &NotificationCommands::logEnabled},
}};

std::string KeyOf(LogType type) { return "InGameEditor.ErrorNotifications." + TypeName(type); }

bool& LiveSwitch(LogType type) {
  return InGameEditor::Instance()->notificationSettings.GetSettings(type).enabledOnDevice;
}

}  // namespace

void NotificationCommands::Expose(ExposedMembers& members) {
  for (const TypeSwitch& each : kSwitches) members.Field(each.name, each.field, {.groupName = kGroup});
  members.Method("Save", &NotificationCommands::Save, {.autoCloseEditor = true, .groupName = kGroup});
}

void NotificationCommands::OnCreate() {
  for (const TypeSwitch& each : kSwitches) this->*each.field = GetEnabledValue(KeyOf(each.type), each.type);
}

void NotificationCommands::SaveSettings() const {
  for (const TypeSwitch& each : kSwitches) {
    LiveSwitch(each.type) = this->*each.field;
    Preferences::Instance().SetInt(KeyOf(each.type), this->*each.field ? 1 : 0);
  }
}

bool NotificationCommands::GetEnabledValue(std::string_view key, LogType type) {
  const Preferences& preferences = Preferences::Instance();
  return preferences.HasKey(key) ? preferences.GetInt(key) == 1 : LiveSwitch(type);
}

}  // namespace Tarnic::InGame::Editor::Console
