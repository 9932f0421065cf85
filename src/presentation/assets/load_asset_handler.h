#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/tasks/tasks_extensions.h"
#include "presentation/assets/asset_reference.h"

namespace Tarnic::AssetLoading {

/// Takes the asset, or null when it could not be loaded.
template <class T>
using AssetCallback = std::type_identity_t<std::function<void(std::shared_ptr<const T>)>>;

/// Loads assets that stay loaded for exactly as long as a requester object exists. A failure is logged and gives null;
/// so, without a log, does a requester that has gone by the end of the load.
namespace LoadAssetHandler {

namespace Detail {

[[nodiscard]] bool CheckAddress(const std::string& address);
/// Hands a finished load to the requester, or else releases it.
void Settle(const AnyAssetHandle& handle, bool isLoaded, const std::string& address, const Ref<SceneObject>& requester);
Task<std::string> FirstLocation(std::string key);

template <class T>
Task<> Deliver(Task<std::shared_ptr<const T>> load, Ref<SceneObject> requester, AssetCallback<T> callback) {
  const std::shared_ptr<const T> asset = co_await load;
  if (requester && callback) callback(asset);
}

}  // namespace Detail

/// Empty for a reference that leads nowhere.
template <class T>
Task<std::string> GetAddressFromAssetReferenceAsync(const AssetReference<T>& reference) {
  return Detail::FirstLocation(reference.Key());
}

template <class T>
Task<std::shared_ptr<const T>> LoadAssetAsync(std::string address, Ref<SceneObject> requester) {
  if (!Detail::CheckAddress(address)) co_return nullptr;
  const AssetHandle<T> handle = Addressed().Load<T>(address);
  const bool isLoaded = co_await handle.GetTask() != nullptr;
  Detail::Settle(handle, isLoaded, address, requester);
  co_return handle.Result();
}

template <class T>
Task<std::shared_ptr<const T>> LoadAssetAsync(AssetReference<T> reference, Ref<SceneObject> requester) {
  std::string address = co_await GetAddressFromAssetReferenceAsync(reference);
  co_return co_await LoadAssetAsync<T>(std::move(address), requester);
}

/// `source` is an address or a reference. The callback is not called once the requester has gone.
template <class T, class Source>
void LoadAsset(const Source& source, const Ref<SceneObject>& requester, AssetCallback<T> callback) {
  TasksExtensions::HandleBackgroundException(
      Detail::Deliver<T>(LoadAssetAsync<T>(source, requester), requester, std::move(callback)));
}

}  // namespace LoadAssetHandler
}  // namespace Tarnic::AssetLoading
