/*
 * Keeps track of unsent keys while values go on changing during an upload. BeginUpload notes the
 * keys it sends, Mark strikes a key off that note, and ConfirmUpload drops only the keys still
 * noted. Without a confirmation the list stays whole for the next attempt.
 */
#include "backend/player_data/dirty_key_list.h"

#include <algorithm>

#include "backend/player_data/remote_value.h"

namespace Tarnic::DataCacheNS {

DirtyKeyList::DirtyKeyList(Ref<DataCacheLocalNS::DataCacheLocal> store) : _store(std::move(store)) {
  if (const auto stored = _store->GetObject<std::vector<DirtyKey>>(kKey)) _keys = *stored;

  // A damaged entry would be sent as a deletion.
  std::erase_if(_keys, [](const DirtyKey& entry) {
    using enum DirtyKey::Type;
    return entry.key.empty() || entry.type < PLAYER_PREF_INT || entry.type > PLAYER_PREF_LONG;
  });
}

bool DirtyKeyList::Contains(std::string_view key) const {
  return std::ranges::find(_keys, key, &DirtyKey::key) != _keys.end();
}

bool DirtyKeyList::Mark(const DirtyKey& changed) {
  // If 5 was sent and the value becomes 6 before the reply, the key stays listed and 6 goes up
  // next time.
  _sentAndUnchanged.erase(changed.key);

  const auto entry = std::ranges::find(_keys, changed.key, &DirtyKey::key);
  const bool isNew = entry == _keys.end();
  if (isNew)
    _keys.push_back(changed);
  else if (std::exchange(entry->type, changed.type) == changed.type)
    return false;
  // Reached for a new key or a changed type; a new value alone leaves the list as stored.
  Store();
  return isNew;
}

std::vector<DataItem> DirtyKeyList::BeginUpload() {
  std::vector<DataItem> items;
  _sentAndUnchanged.clear();
  for (const auto& [key, type] : _keys) {
    items.push_back({key, ReadAsText(*_store, key, type)});
    _sentAndUnchanged.insert(key);
  }
  return items;
}

void DirtyKeyList::ConfirmUpload() {
  std::erase_if(_keys, [this](const DirtyKey& entry) { return _sentAndUnchanged.contains(entry.key); });
  Store();
}

void DirtyKeyList::Clear() {
  _keys.clear();
  Store();
}

}  // namespace Tarnic::DataCacheNS
