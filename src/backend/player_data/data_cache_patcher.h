/*
 * Tracks server patches through two id lists in the store, one for applied and one for
 * acknowledged patches. Both lists go through the same two helpers, which take the list's key, so
 * applying a patch does not acknowledge it.
 */
#pragma once

#include <string_view>
#include <vector>

#include "backend/player_data/data_cache_controller.h"
#include "backend/player_data/server_patch.h"

namespace Tarnic::DataCacheNS {

/// Applies the server's patches to the local store, each once. What it changes goes back up as player data.
class DataCachePatcher {
 public:
  static constexpr std::string_view kAppliedKey = "OnlineDataCache.ClientAppliedPatches";
  static constexpr std::string_view kAcknowledgedKey = "OnlineDataCache.ClientAcknowledgedPatches";

  DataCachePatcher(Ref<DataCacheLocalNS::DataCacheLocal> store, Ref<DataCacheController> controller)
      : _store(std::move(store)), _controller(std::move(controller)) {}

  /// Oldest first.
  void ApplyPatches();
  // Read afresh from the store at each call and left in stored order; only ApplyPatches sorts by
  // timestamp.
  [[nodiscard]] std::vector<ServerPatch> GetNonAcknowledgedPatches() const { return PatchesNotIn(kAcknowledgedKey); }
  void AcknowledgePatch(const ServerPatch& patch) { AppendIds(kAcknowledgedKey, {patch}); }

 private:
  void Apply(const DataItem& item);
  [[nodiscard]] std::vector<ServerPatch> PatchesNotIn(std::string_view idListKey) const;
  void AppendIds(std::string_view idListKey, const std::vector<ServerPatch>& patches);
  // Does not ask for an immediate upload.
  void MarkDirty(std::string_view key, DirtyKey::Type type);

  Ref<DataCacheLocalNS::DataCacheLocal> _store;
  Ref<DataCacheController> _controller;
};

}  // namespace Tarnic::DataCacheNS
