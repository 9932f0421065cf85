#pragma once

#include <concepts>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/io/assets.h"
#include "framework/prelude.h"

/// Gives a settings class its `Instance()`, read on first use from "assets/settings/<folder>/<file>.json":
///
///     struct ShopSettings final : SettingsAsset {
///       SETTINGS_ASSET(ShopSettings, "TarnicServices/Shop", "Shop")
///       int slots = 3;
///       JSON_FIELDS(slots)
///     };
#define SETTINGS_ASSET(Type, folder, file)                                           \
  [[nodiscard]] static ::Engine::Ref<Type> Instance() {                              \
    return ::Tarnic::ServicesManagerNS::ConfigGetter::GetCached<Type>(folder, file); \
  }

namespace Tarnic::ServicesManagerNS {

/// A package's build-time configuration.
class SettingsAsset : public Owner {
 public:
  /// Its file's name.
  [[nodiscard]] const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  /// Called once its fields are read, to derive others from them.
  virtual void OnLoaded() {}

 private:
  std::string _name;
};

/// Keeps the settings that were read, one of each class, for the rest of the run. Any thread.
class LoadedSettings {
 public:
  template <class T>
  [[nodiscard]] Ref<T> Find() const {
    return static_cast<T*>(Find(typeid(T)));
  }
  /// Answers the one that is kept, which is an earlier one if there is one.
  template <class T>
  Ref<T> Keep(std::unique_ptr<T> asset) {
    return asset ? static_cast<T*>(KeepAsset(std::move(asset))) : nullptr;
  }
  [[nodiscard]] std::vector<SettingsAsset*> All() const;

 private:
  [[nodiscard]] SettingsAsset* Find(std::type_index type) const;
  SettingsAsset* KeepAsset(std::unique_ptr<SettingsAsset> asset);

  mutable std::recursive_mutex _mutex;
  std::vector<std::unique_ptr<SettingsAsset>> _assets;
};

/// The one loader of settings. A malformed file throws a `JsonError` that names the file and the field.
namespace ConfigGetter {

void LogMissing(std::string_view folderPath, std::string_view fileName);

/// Reads the file afresh; quietly null when it is missing.
template <std::derived_from<SettingsAsset> T>
[[nodiscard]] std::unique_ptr<T> TryLoad(std::string_view folderPath, std::string_view fileName) {
  const auto document = Assets::FindSettings(folderPath, fileName);
  if (!document) return nullptr;

  auto asset = std::make_unique<T>();
  ReadJsonChecked(document->json, *asset, document->source);
  SettingsAsset& base = *asset;
  base.SetName(std::string(fileName));
  base.OnLoaded();
  return asset;
}

/// Reads the file afresh; null, with an error, when it is missing.
template <class T>
[[nodiscard]] std::unique_ptr<T> GetConfigOrCreateInEditor(std::string_view folderPath, std::string_view fileName) {
  auto asset = TryLoad<T>(folderPath, fileName);
  if (!asset) LogMissing(folderPath, fileName);
  return asset;
}

/// Reads the file once. A missing one is looked for, and reported, at every call.
template <class T>
[[nodiscard]] Ref<T> GetCached(std::string_view folderPath, std::string_view fileName) {
  auto& loaded = Slot<LoadedSettings>();
  if (Ref<T> asset = loaded.Find<T>()) return asset;
  return loaded.Keep(GetConfigOrCreateInEditor<T>(folderPath, fileName));
}

}  // namespace ConfigGetter
}  // namespace Tarnic::ServicesManagerNS
