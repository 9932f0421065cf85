#pragma once

#include <optional>
#include <string>

#include "engine/io/addressed_assets.h"
#include "engine/io/assets.h"
#include "framework/prelude.h"

/// Look-ups in an asset package, which is a folder of the packaged assets. Both answer whether it holds the name.
namespace Tarnic::Tools::Extensions::AssetPackageExtensions {

/// `asset` stays empty when the file is not a T.
template <class T>
[[nodiscard]] bool TryGetObject(const std::string& package, const std::string& name, std::optional<T>& asset) {
  const std::string path = package + "/" + name;
  asset.reset();
  if (!Assets::Exists(path)) return false;
  asset = TryFromJsonText<T>(Assets::ReadBytes(path));
  return true;
}

/// Starts the load through the addressed assets.
template <class T>
[[nodiscard]] bool TryGetObjectAsync(const std::string& package, const std::string& name,
                                     std::optional<AssetHandle<T>>& request) {
  const std::string path = package + "/" + name;
  request.reset();
  if (Assets::Exists(path)) request = Addressed().Load<T>(path);
  return request.has_value();
}

}  // namespace Tarnic::Tools::Extensions::AssetPackageExtensions
