/*
 * Keeps loaded settings in one list, searched under a lock by exact class, and reports missing
 * files.
 */
#include "framework/settings/settings_asset.h"

#include <fmt/format.h>

namespace Tarnic::ServicesManagerNS {
namespace {

// Reads the dynamic type through the reference, so a lookup for a base class does not match a
// derived one.
std::type_index TypeOf(const SettingsAsset& asset) { return typeid(asset); }

}  // namespace

std::vector<SettingsAsset*> LoadedSettings::All() const {
  const std::scoped_lock lock(_mutex);
  std::vector<SettingsAsset*> all;
  for (const auto& asset : _assets) all.push_back(asset.get());
  return all;
}

SettingsAsset* LoadedSettings::Find(std::type_index type) const {
  const std::scoped_lock lock(_mutex);
  for (const auto& asset : _assets) {
    if (TypeOf(*asset) == type) return asset.get();
  }
  return nullptr;
}

SettingsAsset* LoadedSettings::KeepAsset(std::unique_ptr<SettingsAsset> asset) {
  const std::scoped_lock lock(_mutex);
  // `Find` locks again, which is why the mutex is recursive. If two threads read the same settings
  // at once, the later asset is destroyed and its caller gets the earlier one.
  if (SettingsAsset* earlier = Find(TypeOf(*asset))) return earlier;
  return _assets.emplace_back(std::move(asset)).get();
}

void ConfigGetter::LogMissing(std::string_view folderPath, std::string_view fileName) {
  Log::Error(fmt::format("Config not found at {}/{}. Please create one.", folderPath, fileName));
}

}  // namespace Tarnic::ServicesManagerNS
