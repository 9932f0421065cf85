#pragma once

#include <string>
#include <string_view>

#include "editor/console/notifications/notification_settings.h"
#include "engine/data/json_fields.h"
#include "engine/scene/templates.h"
#include "framework/settings/settings_asset_singleton.h"

namespace Tarnic::InGame::Editor {

class InGameEditorUI;

namespace IngameEditorVersion {
inline constexpr std::string_view Version = "2.5.0";
}

enum class EditorButtonPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight };
ENUM_NAMES(EditorButtonPosition, TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight)

/// The staff editor's settings, and the way to show and hide it.
class InGameEditor final : public SettingsAsset, public Utils::ISettingsAssetSingleton {
 public:
  static constexpr std::string_view RESOURCES_FOLDER_NAME = "TarnicServices/DebugTools";
  static constexpr std::string_view FILE_NAME = "InGameEditor";
  static constexpr std::string_view DISPLAY_CONSOLE_BY_DEFAULT_KEY = "displayConsoleByDefault";
  /// The name under which the overlay's template is registered.
  static constexpr std::string_view kOverlayTemplate = "InGameEditorUI";

  struct OpenEditorButtonVariables {
    bool enabled = true;
    EditorButtonPosition position = EditorButtonPosition::TopCenter;
    /// It is there, but fully transparent.
    bool isInvisible = true;
    JSON_FIELDS(enabled, position, isInvisible)
  };

  struct ShowFPS {
    bool enabled = true;
    JSON_FIELDS(enabled)
  };

  OpenEditorButtonVariables openEditorButtonVariables;
  /// The code of the character whose key opens and closes the editor.
  uint16_t openInputChar = u'²';
  ShowFPS showFPSCounter;
  std::string defaultSlackChannel = "#share-logs";
  /// The chat service's address, up to "/api", and the secret of the bot that posts there.
  std::string slackApiUrl;
  std::string slackBotToken;
  double slackTimeoutSeconds = 100;
  Console::NotificationSettings notificationSettings;
  JSON_FIELDS(openEditorButtonVariables, openInputChar, showFPSCounter, defaultSlackChannel, slackApiUrl, slackBotToken,
              slackTimeoutSeconds, notificationSettings)

  /// Whether the console is the pane shown.
  bool displayConsoleByDefault = false;

  /// Never null.
  [[nodiscard]] static Ref<InGameEditor> Instance();
  /// Loads the settings now, so that a fault in them shows at once.
  static void CreateCurrentInstance() { (void)Instance(); }
  /// The same, but a file outside any folder comes before the usual one.
  static void CreateOrFetchSettingsAsset();

  [[nodiscard]] static bool IsAvailable();
  [[nodiscard]] const std::string& DefaultSlackChannel() const { return defaultSlackChannel; }

  /// Puts up the overlay, hidden, in the staff program. Call once the first scene has loaded.
  static void OnGameStartStatic();

  /// The overlay of this run, found or made on first use. Null, with an error, when there is none.
  [[nodiscard]] Ref<InGameEditorUI> EditorCanvas();
  /// Null when none is registered.
  [[nodiscard]] static const Template* EditorUITemplate() { return Templates().Find(kOverlayTemplate); }

  void Show();
  void Hide();
  /// Hides it by way of the console, which lets go of its rows.
  void Close();
  /// Goes from one pane to the other, and remembers which.
  void Switch();

  /// Shows the "invoked" popup for two seconds of game time.
  void InvokeMethodPopup();
  void InvokeMethodPopup(bool isShown);

  void OnInit() override {}

 private:
  void OnGameStart();
  void UpdatePreferenceView();

  Ref<InGameEditorUI> _editorCanvas;
};

}  // namespace Tarnic::InGame::Editor
