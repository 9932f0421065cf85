#pragma once

#include <exception>

#include "engine/core/owner.h"

namespace Vantoly {

/// Opens the running runtime's save, its folders first: one that cannot be used, a file in its place say, stops the
/// start with one line before anything in the save is changed. A program that writes into the save before the game
/// starts, as a back end that keeps its state there does, opens it first.
void OpenSave();

/// Starts the game on the running runtime: opens the save, registers the catalogue and loads the first scene.
/// A scene that cannot be built, for want of an asset say, leaves nothing to play and so ends the run.
class GameSession : public Engine::Owner {
 public:
  /// Throws when the data folder or one of its folders, a settings file, a font or the prices cannot be used.
  GameSession();

  /// Throws whatever ended the run, if anything did.
  void ThrowIfFailed() const;

 private:
  void OnLoadFailed(const std::exception_ptr& error);

  std::exception_ptr _failure;
};

}  // namespace Vantoly
