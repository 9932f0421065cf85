#pragma once

#include <optional>
#include <vector>

#include "editor/command_line/input_command_helper.h"
#include "editor/core/exposed_types.h"
#include "editor/core/in_game_editor.h"
#include "editor/style/tool_kit.h"
#include "engine/core/routine.h"
#include "framework/expose/expose_fwd.h"

namespace Tarnic::InGame::Editor {

class CellTree;
class CommandLine;

/// The overlay that holds the editor and the console. It stays active while hidden, and reads its keys then too.
class InGameEditorUI final : public Component {
 public:
  struct Pane {
    /// Active while the pane is the one selected.
    std::vector<Ref<SceneObject>> objects;
    /// Pressable while it is not.
    Ref<Button> tab;
  };

  struct OpenButtonRefs {
    Ref<UiRect> rect;
    Ref<CanvasGroup> group;
    Ref<SceneObject> square;
    Ref<SceneObject> wide;
  };

  struct Parts {
    /// The background and everything on it.
    Ref<SceneObject> mainView;
    Pane editorPane;
    Pane consolePane;
    Ref<CellTree> tree;
    Ref<CommandLine> commandLine;
    Ref<SceneObject> invokedPopup;
    // These two are optional.
    OpenButtonRefs openButton;
    Ref<SceneObject> fpsCounter;
  };

  static void Expose(ExposedMembers& members);

  explicit InGameEditorUI(Parts parts);

  /// Builds every row and command afresh, from the instances that live now.
  void CreateUI();
  void SetShown(bool isShown) const { _parts.mainView->SetActive(isShown); }
  void SelectPane(bool isConsole) const;
  /// For the close button: empties the command line and closes the editor.
  void Hide() const;

  void SetInvokedPopupShown(bool isShown) const;
  void FlashInvokedPopup();

  void SetupButton(const InGameEditor::OpenEditorButtonVariables& variables) const;
  void SetupFPSCounter(const InGameEditor::ShowFPS& showFps) const;

  void ClearCommandsHistory() const;

 private:
  void OnCreate() override;
  void OnEnable() override;
  /// Late, so that the fields have taken this frame's typing.
  void LateUpdate() override;

  [[nodiscard]] bool WasOpenKeyPressed() const;
  [[nodiscard]] bool IsTypingElsewhere() const;
  void OnOpenKey();
  Routine HideInvokedPopupLater();
  Routine RefreshOpenEditor();

  Parts _parts;
  ExposedTypes _exposedTypes;
  Routine _popupTimer;
  std::optional<InputCommandHelper::KeyCode> _openConsoleKeyCode;
  /// The open key's own idea of it, which the buttons do not change.
  bool _isIngameEditorShown = false;
  /// Whether a value or filter field had the keyboard at the end of the last frame.
  bool _isTypingElsewhere = false;
};

}  // namespace Tarnic::InGame::Editor
