#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "backend/progression/progression_module.h"

namespace Tarnic::DataCacheNS {
class DataCache;
}

namespace Tarnic::Progression {

/// A game's progression modules, one of each type, and their saves. These stay on the device.
class GameProgression {
 public:
  using Modules = std::vector<std::unique_ptr<AGameProgression>>;

  GameProgression(DataCacheNS::DataCache& dataCache, Modules modules);

  /// Throws `std::invalid_argument` for a second module of a type.
  void Add(std::unique_ptr<AGameProgression> module);
  /// Throws `std::out_of_range` when there is no module of exactly that type.
  template <class T>
  [[nodiscard]] T& Get() const {
    return static_cast<T&>(Get(typeid(T)));
  }

  /// Loads every module, and migrates them after an update. A damaged save throws, and stays as it is.
  void Load();
  // Both skip the modules that are locked.
  void SaveDirtyProgressions();
  void SaveProgressions();

  void LockSaves();
  void UnlockSaves();
  /// Empties and saves every module.
  void Reset();

  /// A JSON object of the version and of each module's text.
  [[nodiscard]] std::string GeneratePlayerSnapshot();
  /// Writes a snapshot to the store; the modules show it after the next `Load`. Throws `JsonError`, having written
  /// nothing, for a text that is not a JSON object.
  void LoadFromPlayerSnapshot(std::string_view snapshot);

  void Dispose() { _modules.clear(); }

 private:
  [[nodiscard]] AGameProgression* Find(std::type_index type) const;
  [[nodiscard]] AGameProgression& Get(std::type_index type) const;
  void Store(std::string_view key, std::string text);

  Ref<DataCacheNS::DataCache> _dataCache;
  Modules _modules;
  /// Of the application that last loaded the modules.
  std::string _version;
};

}  // namespace Tarnic::Progression
