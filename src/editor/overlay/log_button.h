#pragma once

#include "editor/core/in_game_editor.h"

namespace Tarnic::InGame::Editor {

/// The button that opens the editor. It removes itself outside the staff program.
class LogButton final : public Component {
 public:
  void Open() const { InGameEditor::Instance()->Show(); }

 private:
  void OnEnable() override {
    if (!InGameEditor::IsAvailable()) Object().Destroy();
  }
};

}  // namespace Tarnic::InGame::Editor
