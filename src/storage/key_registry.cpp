/*
 * Keeps the keys in the order they were first added, with a set beside the list to recognise
 * duplicates; both must change together.
 */
#include "storage/key_registry.h"

#include "storage/stored_forms.h"

namespace Tarnic::DataCacheLocalNS {

KeyRegistry::KeyRegistry(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) Add(key);
  // Add has marked these keys as a change, but a registry just built from them has nothing to
  // save.
  MarkSaved();
}

std::vector<std::string> KeyRegistry::ParseKeys(std::string_view text) {
  if (text.empty()) return {};
  return FromJsonText<Cache<std::vector<std::string>>>(text).value;
}

void KeyRegistry::Add(std::string_view key) {
  if (!_known.emplace(key).second) return;
  _keys.emplace_back(key);
  _hasUnsavedChanges = true;
}

void KeyRegistry::Remove(std::string_view key) {
  const std::string removed(key);  // `key` may point into the list
  if (_known.erase(removed) == 0) return;
  std::erase(_keys, removed);
  _hasUnsavedChanges = true;
}

}  // namespace Tarnic::DataCacheLocalNS
