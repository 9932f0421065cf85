#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Vantoly {

class GameController;

/// Receives the events of the celebration panel's animation. It sits on a child of that panel.
class CelebrationEvent final : public Component {
 public:
  explicit CelebrationEvent(Ref<GameController> gameController) : _gameController(std::move(gameController)) {}

  /// Raised exactly twice: when the celebration view takes over, and when it ends.
  void CelebrationTime();
  void ClosePanel();

 private:
  Ref<GameController> _gameController;
  bool _isCelebrating = false;
};

}  // namespace Vantoly
