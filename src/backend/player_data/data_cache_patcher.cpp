/*
 * Carries out the patches that the local store holds and records which ones are done. The pending
 * ones are those whose id is not yet in the applied list. Changed keys and the id list itself are
 * marked dirty with the controller, so they go up as player data.
 */
#include "backend/player_data/data_cache_patcher.h"

#include <algorithm>

#include "backend/player_data/key_authority.h"
#include "backend/player_data/remote_value.h"
#include "framework/tasks/tasks_extensions.h"

namespace Tarnic::DataCacheNS {
namespace {

template <class T>
std::vector<T> ReadList(DataCacheLocalNS::DataCacheLocal& store, std::string_view key) {
  const auto stored = store.GetObject<std::vector<T>>(key);
  return stored ? *stored : std::vector<T>();
}

}  // namespace

void DataCachePatcher::ApplyPatches() {
  std::vector<ServerPatch> pending = PatchesNotIn(kAppliedKey);
  if (pending.empty()) return;

  // With timestamps 20 and 10 that set the same key, 10 is applied first and the value from 20
  // stays.
  std::ranges::sort(pending, {}, &ServerPatch::timestamp);
  for (const ServerPatch& patch : pending) {
    for (const DataItem& item : patch.data) Apply(item);
  }
  // The ids come after the values, so a run that stops in between applies the patches again
  // instead of losing them.
  AppendIds(kAppliedKey, pending);
}

void DataCachePatcher::Apply(const DataItem& item) {
  if (item.data.empty()) {
    _store->DeleteKey(item.dataKey);
    // The type has no effect here: ReadAsText gives an empty text for a missing key of whatever
    // type.
    MarkDirty(item.dataKey, DirtyKey::Type::FILE_STORAGE_STRING);
  } else if (const RemoteValue value(item.data); value.WriteTo(*_store, item.dataKey)) {
    MarkDirty(item.dataKey, value.Type());
  }
}

std::vector<ServerPatch> DataCachePatcher::PatchesNotIn(std::string_view idListKey) const {
  const auto ids = ReadList<std::string>(*_store, idListKey);
  auto patches = ReadList<ServerPatch>(*_store, ServerPatchKeyAuthority::kKey);
  std::erase_if(patches, [&](const ServerPatch& patch) { return std::ranges::find(ids, patch.patchId) != ids.end(); });
  return patches;
}

void DataCachePatcher::AppendIds(std::string_view idListKey, const std::vector<ServerPatch>& patches) {
  auto ids = ReadList<std::string>(*_store, idListKey);
  std::ranges::transform(patches, std::back_inserter(ids), &ServerPatch::patchId);
  _store->SetObject(idListKey, std::move(ids));
  MarkDirty(idListKey, DirtyKey::Type::FILE_STORAGE_STRING);
}

void DataCachePatcher::MarkDirty(std::string_view key, DirtyKey::Type type) {
  TasksExtensions::HandleBackgroundException(_controller->SetDirty({std::string(key), type}, false));
}

}  // namespace Tarnic::DataCacheNS
