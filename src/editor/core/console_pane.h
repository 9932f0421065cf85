#pragma once

#include "presentation/theme/element.h"

namespace Tarnic::InGame::Editor {

/// What the editor asks of the log console: a component anywhere in the overlay.
class IConsolePane {
 public:
  virtual ~IConsolePane() = default;

  virtual void SetClosed(bool isClosed) = 0;
  /// Applies the text filter afresh.
  virtual void FilterText() = 0;
  virtual void UpdateViewport() = 0;
  /// Drops the displayed rows and hides the editor.
  virtual void Hide() = 0;
};

/// Where in the overlay the console is built. Each is an empty layer.
struct ConsoleLayers {
  /// Always active, over everything else, and as large as the screen.
  Theme::Node host;
  /// The room under the tabs, active while the console is the pane shown.
  Theme::Node pane;
  /// Over the tabs and the pane, as large as the screen, and active with the pane.
  Theme::Node popups;
};

}  // namespace Tarnic::InGame::Editor
