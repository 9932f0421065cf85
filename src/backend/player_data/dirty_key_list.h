#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "backend/player_data/dirty_key.h"
#include "backend/player_data/player_data_records.h"
#include "storage/data_cache_local.h"

namespace Tarnic::DataCacheNS {

/// The keys still to upload, each once and in order of first marking. It is kept in the local store, so that it
/// outlasts the run, and a key leaves it only when the server has its latest value.
class DirtyKeyList {
 public:
  static constexpr std::string_view kKey = "OnlineDataCache.DirtyKeys";

  explicit DirtyKeyList(Ref<DataCacheLocalNS::DataCacheLocal> store);

  [[nodiscard]] bool IsEmpty() const { return _keys.empty(); }
  [[nodiscard]] bool Contains(std::string_view key) const;

  /// Notes a change of the key's value; answers whether the key is new to the list.
  bool Mark(const DirtyKey& changed);
  /// The values to send, as they are now.
  [[nodiscard]] std::vector<DataItem> BeginUpload();
  /// Takes out the keys that were sent, except those that have been marked since.
  void ConfirmUpload();
  void Clear();

 private:
  void Store() { _store->SetObject(kKey, _keys); }

  Ref<DataCacheLocalNS::DataCacheLocal> _store;
  std::vector<DirtyKey> _keys;
  std::unordered_set<std::string> _sentAndUnchanged;
};

}  // namespace Tarnic::DataCacheNS
