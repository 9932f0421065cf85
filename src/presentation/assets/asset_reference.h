#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/data/json_fields.h"
#include "engine/io/addressed_assets.h"
#include "framework/prelude.h"

namespace Tarnic::AssetLoading {

/// Names an addressed asset in settings, and can itself keep that asset loaded.
template <class T>
class AssetReference {
 public:
  AssetReference() = default;
  explicit AssetReference(std::string key) : _key(std::move(key)) {}

  [[nodiscard]] const std::string& Key() const { return _key; }

  /// Loads the asset until `ReleaseAsset`. A load that is under way is shared.
  Task<std::shared_ptr<const T>> LoadAssetAsync() {
    const bool hasFailed = _handle.IsDone() && !Asset();
    if (!_handle.IsValid() || hasFailed) _handle = Addressed().Load<T>(_key);
    return _handle.GetTask();
  }
  /// Null unless this reference has loaded it.
  [[nodiscard]] std::shared_ptr<const T> Asset() const { return _handle.Result(); }
  void ReleaseAsset() { _handle.Release(); }

 private:
  std::string _key;
  AssetHandle<T> _handle;
};

}  // namespace Tarnic::AssetLoading

/// A reference is written as its key.
template <class T>
struct Engine::JsonCodec<Tarnic::AssetLoading::AssetReference<T>> {
  using Reference = Tarnic::AssetLoading::AssetReference<T>;

  static Json Write(const Reference& reference) { return ToJson(reference.Key()); }
  static void Read(const Json& json, Reference& reference, JsonReading& reading) {
    std::string key = reference.Key();
    JsonCodec<std::string>::Read(json, key, reading);
    reference = Reference(std::move(key));
  }
};
