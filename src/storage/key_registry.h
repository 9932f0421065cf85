#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Tarnic::DataCacheLocalNS {

/// The keys written through the local store, in order of first write, so that they can all be deleted at once.
class KeyRegistry {
 public:
  /// The key that the registry itself is stored under.
  static constexpr std::string_view kKey = "DataCache_Keys";

  KeyRegistry() = default;
  explicit KeyRegistry(const std::vector<std::string>& keys);
  /// The keys that a stored registry lists; none for the empty text. Throws `JsonError` for a damaged one.
  [[nodiscard]] static std::vector<std::string> ParseKeys(std::string_view text);

  [[nodiscard]] const std::vector<std::string>& Keys() const { return _keys; }
  void Add(std::string_view key);
  void Remove(std::string_view key);

  [[nodiscard]] bool HasUnsavedChanges() const { return _hasUnsavedChanges; }
  void MarkSaved() { _hasUnsavedChanges = false; }

 private:
  std::vector<std::string> _keys;
  std::unordered_set<std::string> _known;
  bool _hasUnsavedChanges = false;
};

}  // namespace Tarnic::DataCacheLocalNS
