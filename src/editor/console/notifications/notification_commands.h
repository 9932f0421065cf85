#pragma once

#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "framework/expose/expose_fwd.h"
#include "framework/prelude.h"

namespace Tarnic::InGame::Editor::Console {

/// The editor's switches for the types of message that flash on the screen. They start from the stored choice, but
/// only `Save` puts that into effect.
class NotificationCommands final : public Component {
 public:
  static void Expose(ExposedMembers& members);

  void Save() { SaveSettings(); }

  bool exceptionEnabled = false;
  bool errorEnabled = false;
  bool warningEnabled = false;
  bool assertEnabled = false;
  bool logEnabled = false;

 private:
  void OnCreate() override;
  void SaveSettings() const;
  [[nodiscard]] static bool GetEnabledValue(std::string_view key, LogType type);
};

}  // namespace Tarnic::InGame::Editor::Console
