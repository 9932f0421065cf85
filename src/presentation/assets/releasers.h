#pragma once

#include <utility>
#include <vector>

#include "engine/io/addressed_assets.h"
#include "framework/prelude.h"

namespace Tarnic::AssetLoading {

/// Keeps what was loaded for its object until that is destroyed.
class RequesterReleaser final : public Component {
 public:
  // Not in `OnDestroy`, which an object that was never active does not get.
  ~RequesterReleaser() override {
    for (const AnyAssetHandle& handle : _handles) handle.Release();
  }

  void AddHandler(AnyAssetHandle handle) { _handles.push_back(std::move(handle)); }

 private:
  std::vector<AnyAssetHandle> _handles;
};

/// Tells the asset system when its object, an instance of a template, is destroyed.
class InstanceReleaser final : public Component {
 private:
  void OnDestroy() override { Addressed().ReleaseInstance(Object()); }
};

}  // namespace Tarnic::AssetLoading
