#include "app/game_session.h"

#include "app/catalogue.h"
#include "engine/core/runtime.h"
#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/fonts.h"
#include "framework/staff/tarnicer_checker.h"
#include "game/economy/idle_features_levels_prices_scriptable.h"
#include "storage/files/file_storage.h"

namespace Vantoly {

using namespace Engine;

namespace {

/// Throws for a settings file, or an overlay of one, that is no JSON. Left to the service that reads it, that would be
/// one failure among all those that follow from it, on a loading screen that never ends.
void ParseAllSettings() {
  for (const std::filesystem::path asset : Assets::List("settings", ".json")) {
    (void)Assets::FindSettings(asset.parent_path().lexically_relative("settings").string(), asset.stem().string());
  }
}

}  // namespace

/// Found only when the key files are first used, a folder that cannot be used would fail that store and every service
/// that depends on it, and leave a save that keeps only some of what the run changed.
void OpenSave() {
  Files::CreatePrivateFolder(Tarnic::DataCacheLocalNS::FileStorage::StoragePath());  // which opens the data folder too
  (void)Preferences::Instance();
}

GameSession::GameSession() {
  ParseAllSettings();
  OpenSave();
  (void)Slot<Fonts>();
  (void)IdleFeaturesLevelsPricesScriptable::Instance();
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
