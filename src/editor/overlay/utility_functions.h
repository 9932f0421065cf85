#pragma once

#include "engine/scene/component.h"
#include "framework/expose/expose_fwd.h"
#include "framework/prelude.h"

namespace Tarnic::InGame::Editor {
class InGameEditorUI;
}

namespace Tarnic::InGame::Editor::Utility {

/// The editor's own switches.
class UtilityFunctions final : public Component {
 public:
  static void Expose(ExposedMembers& members);

  explicit UtilityFunctions(InGameEditorUI& overlay);

  /// Whether every method run from its row closes the editor.
  [[nodiscard]] static bool& CloseAfterInvokingMethod();

  /// Shows or hides the open button and the frame rate, as the switches say.
  void Apply() const;

 private:
  void OnCreate() override;

  Ref<InGameEditorUI> _overlay;
  bool _showConsole = false;
  bool _showFPS = false;
};

}  // namespace Tarnic::InGame::Editor::Utility
