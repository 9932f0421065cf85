#pragma once

#include <memory>
#include <string>

#include "engine/core/type_name.h"
#include "framework/reflection/types_getter.h"
#include "framework/settings/settings_asset.h"

namespace Tarnic::Utils {

/// Settings that can do without their file.
class ISettingsAssetSingleton {
 public:
  virtual ~ISettingsAssetSingleton() = default;
  /// Called once on the instance that the singleton finds or makes.
  virtual void OnInit() = 0;
};

/// The one instance of the settings class `T`, found by the class's name.
template <class T>
class SettingsAssetSingleton {
 public:
  /// Never null: the one already loaded, else the file of that name at the top of the settings or under "KelvoData",
  /// else one with the class's defaults.
  [[nodiscard]] static Ref<T> Instance() {
    Ref<T>& instance = Slot<State>().instance;
    if (!instance) {
      instance = FindOrCreate();
      instance->OnInit();
    }
    return instance;
  }
  static void SetInstance(Ref<T> instance) { Slot<State>().instance = std::move(instance); }
  static void CreateCurrentInstance() { (void)Instance(); }
  [[nodiscard]] static std::string GetFilename() { return BaseName() + ".asset"; }

 private:
  struct State {
    Ref<T> instance;
  };

  static std::string BaseName() { return TypesGetter::GetSimpleName(DottedTypeName(typeid(T))); }

  static Ref<T> FindOrCreate() {
    auto& loaded = Slot<LoadedSettings>();
    if (Ref<T> asset = loaded.Find<T>()) return asset;

    std::unique_ptr<T> asset = ConfigGetter::TryLoad<T>(".", BaseName());
    if (!asset) asset = ConfigGetter::TryLoad<T>("KelvoData", BaseName());
    return loaded.Keep(asset ? std::move(asset) : std::make_unique<T>());
  }
};

}  // namespace Tarnic::Utils
