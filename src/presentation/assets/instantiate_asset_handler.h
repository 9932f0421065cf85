#pragma once

#include <string>
#include <string_view>

#include "engine/core/type_name.h"
#include "presentation/assets/releasers.h"

namespace Tarnic::AssetLoading::InstantiateAssetHandler {

namespace Detail {
void LogFailure(std::string_view address, bool hasObject, std::string_view typeName);
}

/// Builds the template at that address and answers its `T`; the instance is released when it is destroyed.
/// Without such a template or component it logs an error and answers null.
template <class T>
Task<Ref<T>> InstantiateAssetAsync(std::string address, Ref<SceneObject> parent = nullptr,
                                   bool worldPositionStays = false) {
  const Ref<SceneObject> instance = co_await Addressed().Instantiate(address, parent, worldPositionStays);
  T* component = instance ? instance->Get<T>() : nullptr;
  if (component) {
    instance->GetOrAdd<InstanceReleaser>();
  } else {
    Detail::LogFailure(address, static_cast<bool>(instance), DottedTypeName(typeid(T)));
  }
  co_return component;
}

}  // namespace Tarnic::AssetLoading::InstantiateAssetHandler
