#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/player_data/dirty_key.h"
#include "backend/player_data/server_patch.h"
#include "framework/services/service.h"
#include "storage/data_cache_local.h"

namespace Engine {
class SceneObject;
}

namespace Tarnic::DataCacheNS {

class DataCacheController;
class DataCachePatcher;

inline constexpr std::string_view kVersion = "7.1.0-preview-remote-patches.2";

/// The local store's online mirror, through which a value follows the player to another device. A setter writes locally
/// first; with `saveOnline` the key is then uploaded after a quiet moment, or at once with `saveNow`.
class DataCache final : public Service, public IServiceWithDependencies, public IServiceTimeoutOverride {
 public:
  template <class K, class V>
  using Dictionary = DataCacheLocalNS::DataCacheLocal::Dictionary<K, V>;

  /// The template of the staff command, made at the start where the staff program has registered it.
  static constexpr std::string_view kCommandsTemplate = "DataCacheDebug";

  DataCache();
  ~DataCache() override;

  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override;
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;
  [[nodiscard]] int InitTimeoutDelay() const override { return -1; }

  [[nodiscard]] bool HasDataKey(std::string_view key) const { return _store->HasDataKey(key); }
  [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const {
    return _store->GetInt(key, defaultValue);
  }
  [[nodiscard]] bool GetBool(std::string_view key, bool defaultValue = false) const {
    return _store->GetBool(key, defaultValue);
  }
  [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0) const {
    return _store->GetFloat(key, defaultValue);
  }
  [[nodiscard]] std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0) const {
    return _store->GetLong(key, defaultValue);
  }
  [[nodiscard]] std::optional<std::string> GetStringFromFile(std::string_view key) const {
    return _store->GetStringFromFile(key);
  }
  [[nodiscard]] std::string GetStringFromFile(std::string_view key, std::string_view defaultValue) const {
    return _store->GetStringFromFile(key, defaultValue);
  }
  template <class T>
  [[nodiscard]] std::shared_ptr<T> GetObject(std::string_view key, std::shared_ptr<T> defaultValue = nullptr,
                                             bool wrapInCacheObject = true) const {
    return _store->GetObject<T>(key, std::move(defaultValue), wrapInCacheObject);
  }
  template <class K, class V>
  [[nodiscard]] Dictionary<K, V> GetDictionary(std::string_view key, Dictionary<K, V> defaultValue = nullptr) const {
    return _store->GetDictionary<K, V>(key, std::move(defaultValue));
  }

  void SetInt(std::string_view key, int value, bool saveOnline = false, bool saveNow = false);
  void SetBool(std::string_view key, bool value, bool saveOnline = false, bool saveNow = false);
  void SetFloat(std::string_view key, float value, bool saveOnline = false, bool saveNow = false);
  void SetLong(std::string_view key, std::int64_t value, bool saveOnline = false, bool saveNow = false);
  void SetStringInFile(std::string_view key, std::string value, bool saveOnline = false, bool saveNow = false);
  /// These two take a plain value or a shared one, as the local store does.
  template <class T>
  void SetObject(std::string_view key, T value, bool saveOnline = false, bool wrapInCacheObject = true,
                 bool saveNow = false) {
    _store->SetObject(key, std::move(value), wrapInCacheObject);
    if (saveOnline) MarkDirty(key, DirtyKey::Type::FILE_STORAGE_STRING, saveNow);
  }
  template <class Map>
  void SetDictionary(std::string_view key, Map value, bool saveOnline = false, bool saveNow = false) {
    _store->SetDictionary(key, std::move(value));
    if (saveOnline) MarkDirty(key, DirtyKey::Type::FILE_STORAGE_STRING, saveNow);
  }
  void DeleteKey(std::string_view key, bool skipOnlineDeletion = false, bool saveNow = false);

  /// Uploads now, or joins the upload under way.
  Task<> Save();
  /// Downloads the player's values and merges them into the local store; answers whether it could.
  Task<bool> FetchData();
  /// Whether the download at start-up took place.
  [[nodiscard]] bool WasAbleToFetchData() const { return _wasAbleToFetchData; }
  /// Deletes the player's values on the back end and then, unless they are kept, everything on this device.
  Task<bool> DeleteCurrentAccount(bool keepLocalData);

  [[nodiscard]] std::vector<ServerPatch> GetNonAcknowledgedPatches() const;
  void AcknowledgePatch(const ServerPatch& patch);

 private:
  void MarkDirty(std::string_view key, DirtyKey::Type type, bool saveNow);
  void SaveOnUnfocus(bool hasFocus);
  void SaveOnQuit();

  Ref<DataCacheLocalNS::DataCacheLocal> _store;
  std::unique_ptr<DataCacheController> _controller;
  std::unique_ptr<DataCachePatcher> _patcher;
  Ref<SceneObject> _commands;
  bool _wasAbleToFetchData = false;
};

}  // namespace Tarnic::DataCacheNS
