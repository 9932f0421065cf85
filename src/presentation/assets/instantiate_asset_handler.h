#pragma once

#include <string>
#include <string_view>

#include "engine/core/type_name.h"
#include "presentation/assets/releasers.h"

namespace Tarnic::AssetLoading::InstantiateAssetHandler {

namespace Detail {

void LogFailure(std::string_view address, bool hasObject, std::string_view typeName);

inline void TryAddInstanceReleaser(SceneObject& instance) { instance.GetOrAdd<InstanceReleaser>(); }

template <class T>
T* TryReturnComponent(const Ref<SceneObject>& instance) {
  T* component = instance ? instance->Get<T>() : nullptr;
  if (component) TryAddInstanceReleaser(*instance);
  return component;
}

}  // namespace Detail

/// Builds the template at that address and answers its `T`; the instance is released when it is destroyed.
/// Without such a template or component it logs an error and answers null, and an instance without the component is
/// released at once, since nobody else could ever release it.
template <class T>
Task<Ref<T>> InstantiateAssetAsync(std::string address, Ref<SceneObject> parent = nullptr,
                                   bool worldPositionStays = false) {
  const Ref<SceneObject> instance = co_await Addressed().Instantiate(address, parent, worldPositionStays);
  T* component = Detail::TryReturnComponent<T>(instance);
  if (component) co_return component;

  Detail::LogFailure(address, static_cast<bool>(instance), DottedTypeName(typeid(T)));
  if (instance) Addressed().ReleaseInstance(*instance);
  co_return nullptr;
}

}  // namespace Tarnic::AssetLoading::InstantiateAssetHandler
