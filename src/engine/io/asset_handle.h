#pragma once

#include <memory>
#include <utility>

#include "engine/core/task.h"

namespace Engine {

/// One claim on an addressed asset of any type. Copies share the claim; it ends with `Release` or with the last copy,
/// and the asset is unloaded with its last claim.
class AnyAssetHandle {
 public:
  /// False for a default handle and after `Release`.
  [[nodiscard]] bool IsValid() const { return _claim && _claim->load; }
  [[nodiscard]] bool IsDone() const { return _claim && _claim->done.IsDone(); }
  /// Releasing twice has no effect. A load that is released before it ends answers null.
  void Release() const {
    if (_claim) _claim->load.reset();
  }

 protected:
  friend class AddressedAssets;

  /// What every claim on one asset shares.
  struct SharedLoad {
    std::shared_ptr<const void> asset;
  };
  struct Claim {
    std::shared_ptr<SharedLoad> load;
    TaskCompletionSource<> done;
  };

  std::shared_ptr<Claim> _claim;
};

/// A claim on an asset of type T.
template <class T>
class AssetHandle : public AnyAssetHandle {
 public:
  /// The asset: null until the load is done, when it failed, and after `Release`.
  [[nodiscard]] std::shared_ptr<const T> Result() const {
    return IsValid() && IsDone() ? std::static_pointer_cast<const T>(_claim->load->asset) : nullptr;
  }
  /// Answers `Result` once the load is done.
  [[nodiscard]] Task<std::shared_ptr<const T>> GetTask() const { return WhenDone(*this); }

 private:
  static Task<std::shared_ptr<const T>> WhenDone(AssetHandle handle) {
    if (handle._claim) co_await handle._claim->done.GetTask();
    co_return handle.Result();
  }
};

}  // namespace Engine
