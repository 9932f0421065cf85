#include "app/game_session.h"

#include "app/catalogue.h"
#include "engine/core/runtime.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/fonts.h"
#include "framework/staff/tarnicer_checker.h"

namespace Vantoly {

using namespace Engine;

GameSession::GameSession() {
  (void)Preferences::Instance();
  (void)Slot<Fonts>();
  RegisterCatalogue();
  TarnicerChecker::OnGameStart();
  Scenes().loadFailed.Add(this, &GameSession::OnLoadFailed);
  Scenes().Load(0);
}

void GameSession::ThrowIfFailed() const {
  if (_failure) std::rethrow_exception(_failure);
}

void GameSession::OnLoadFailed(const std::exception_ptr& error) {
  _failure = error;
  Runtime::Current().RequestQuit();
}

}  // namespace Vantoly
