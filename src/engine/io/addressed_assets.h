#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/ref.h"
#include "engine/io/asset_handle.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Loads assets by address, keeps each once for as long as a handle claims it, and answers in a later frame.
/// The address of a template or a scene is the name it is registered under; scenes load through `Scenes()`.
/// An asset reference is an address kept in settings. Main thread only.
class AddressedAssets final : public Owner {
 public:
  /// Makes the asset at an address; answers null when there is none.
  template <class T>
  using Loader = std::function<std::shared_ptr<const T>(const std::string& address)>;

  /// Sound clips and sprites load by their packaged path from the start, and sprite atlases by their folder.
  AddressedAssets();

  /// Says how one address is loaded as a T.
  template <class T>
  void Register(std::string address, Loader<T> load) {
    _loaders[{std::move(address), typeid(T)}] = std::move(load);
  }
  /// Says how every other address is loaded as a T, usually as the path of a packaged file.
  template <class T>
  void RegisterType(Loader<T> load) {
    _typeLoaders[typeid(T)] = std::move(load);
  }

  /// An unknown address gives a null asset, and so does a loader that throws, whose error is logged.
  template <class T>
  [[nodiscard]] AssetHandle<T> Load(std::string address) {
    AssetHandle<T> handle;
    handle._claim = StartLoad({std::move(address), typeid(T)});
    return handle;
  }
  /// How many claims there are on the assets at an address.
  [[nodiscard]] int ClaimCount(const std::string& address) const;

  /// The addresses that a reference stands for: itself when it names a registered asset, a template, a scene or a
  /// packaged file, else none.
  Task<std::vector<std::string>> Locate(std::string reference);

  /// An instance of the template at that address, under `parent` or as a root; null for an unknown address, or when the
  /// parent has gone meanwhile.
  Task<Ref<SceneObject>> Instantiate(std::string address, Ref<SceneObject> parent = nullptr,
                                     bool worldPositionStays = false);
  /// Destroys an instance made here and answers true. Any other object, or a second release, answers false.
  bool ReleaseInstance(SceneObject& instance);

 private:
  using Key = std::pair<std::string, std::type_index>;
  using Claim = AnyAssetHandle::Claim;

  std::shared_ptr<Claim> StartLoad(Key key);
  Task<> FinishLoad(Key key, std::shared_ptr<Claim> claim);
  [[nodiscard]] std::shared_ptr<const void> RunLoader(const Key& key) const;

  std::map<Key, Loader<void>> _loaders;
  std::map<std::type_index, Loader<void>> _typeLoaders;
  std::map<Key, std::weak_ptr<AnyAssetHandle::SharedLoad>> _loads;
  std::vector<Ref<SceneObject>> _instances;
};

[[nodiscard]] AddressedAssets& Addressed();

}  // namespace Engine
