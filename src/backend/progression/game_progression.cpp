/*
 * Moves the modules' texts between memory and the data cache, each under its save name, with the
 * application's version beside them. Load compares that version to choose between plain loading
 * and migration. Later writes cover only modules that are dirty and unlocked. Snapshots use the
 * same names and texts, so they can be written back key by key.
 */
#include "backend/progression/game_progression.h"

#include <stdexcept>

#include "backend/player_data/data_cache.h"
#include "engine/core/type_name.h"
#include "framework/tasks/tasks_extensions.h"
#include "identity/application_id_settings.h"

namespace Tarnic::Progression {
namespace {

constexpr std::string_view kVersionKey = "version";

// Gives the concrete class behind the reference, which is what Find compares.
std::type_index TypeOf(const AGameProgression& module) { return typeid(module); }

}  // namespace

GameProgression::GameProgression(DataCacheNS::DataCache& dataCache, Modules modules) : _dataCache(&dataCache) {
  for (auto& module : modules) Add(std::move(module));
}

void GameProgression::Add(std::unique_ptr<AGameProgression> module) {
  const std::type_index type = TypeOf(*module);
  if (Find(type)) throw std::invalid_argument("The progression already has a " + DottedTypeName(type) + ".");
  _modules.push_back(std::move(module));
}

void GameProgression::Load() {
  _version = AppId::ApplicationIdSettings::Instance()->Version();
  // Any difference counts, a step back to an older version included. With no stored version, 0.0.0
  // stands in, so such a store normally migrates too.
  const bool wasUpdated = _dataCache->GetStringFromFile(kVersionKey, "0.0.0") != _version;

  for (const auto& module : _modules) {
    const std::string data = _dataCache->GetStringFromFile(module->SaveName(), "{}");
    wasUpdated ? module->LoadAndMigrate(data) : module->Load(data);
  }
  // Written last: if a module throws, the old version stays and the next Load migrates again.
  Store(kVersionKey, _version);
}

void GameProgression::SaveDirtyProgressions() {
  for (const auto& module : _modules) {
    if (module->IsDirty() && !module->IsLocked()) Store(module->SaveName(), module->GetSerializedData());
  }
}

void GameProgression::SaveProgressions() {
  for (const auto& module : _modules) module->Save();
  SaveDirtyProgressions();
  TasksExtensions::HandleBackgroundException(_dataCache->Save());
}

void GameProgression::LockSaves() {
  // Must come before the lock, because locked modules are skipped and their pending changes would
  // wait until UnlockSaves.
  SaveDirtyProgressions();
  for (const auto& module : _modules) module->LockSaves();
}

void GameProgression::UnlockSaves() {
  for (const auto& module : _modules) module->UnlockSaves();
  SaveDirtyProgressions();
}

void GameProgression::Reset() {
  for (const auto& module : _modules) module->Reset();
  SaveProgressions();
}

std::string GameProgression::GeneratePlayerSnapshot() {
  SaveDirtyProgressions();
  Json snapshot;
  snapshot.Set(kVersionKey, _version);
  // Locked modules are included, with the text they have in memory.
  for (const auto& module : _modules) snapshot.Set(module->SaveName(), module->GetSerializedData());
  return snapshot.Dump();
}

void GameProgression::LoadFromPlayerSnapshot(std::string_view snapshot) {
  for (const auto& [key, value] : FromJsonText<Json::Object>(snapshot)) {
    _dataCache->DeleteKey(key, /*skipOnlineDeletion=*/true);
    // A string is stored bare, without its JSON quotes; an object is stored as JSON text. The
    // version key is written as well, so a snapshot from another version makes the next Load
    // migrate.
    Store(key, value.IsString() ? value.AsString() : value.Dump());
  }
  TasksExtensions::HandleBackgroundException(_dataCache->Save());
}

AGameProgression* GameProgression::Find(std::type_index type) const {
  for (const auto& module : _modules) {
    if (TypeOf(*module) == type) return module.get();
  }
  return nullptr;
}

AGameProgression& GameProgression::Get(std::type_index type) const {
  if (AGameProgression* module = Find(type)) return *module;
  throw std::out_of_range("The progression has no " + DottedTypeName(type) + ".");
}

void GameProgression::Store(std::string_view key, std::string text) {
  _dataCache->SetStringInFile(key, std::move(text), /*saveOnline=*/false);
}

}  // namespace Tarnic::Progression
