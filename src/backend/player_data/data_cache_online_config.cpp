/*
 * Decides whether the local or the remote value of a key wins, and readies the settings for that
 * decision. OnLoaded puts the rule for the server's patch list ahead of the configured entries,
 * and PrefersRemote takes the first match, so an entry for the same key in the settings has no
 * effect.
 */
#include "backend/player_data/data_cache_online_config.h"

#include <algorithm>

namespace Tarnic::DataCacheNS {

void DataCacheOnlineConfig::ListFields(FieldList& fields) {
  fields.Add("UrlDataStorage, UrlDataStorageDev", UrlDataStorage, UrlDataStorageDev)
      .Add("fetchOnlineDataAtStart, uploadDataAfterUnfocus", fetchOnlineDataAtStart, uploadDataAfterUnfocus)
      .Add("debounceWindowMs, debounceMaxDelayMs", debounceWindowMs, debounceMaxDelayMs)
      .Add("authorityType, gameKeyComparers", authorityType, gameKeyComparers);
}

void DataCacheOnlineConfig::Validate() const {
  // Both also pace the retries of a failed upload.
  RequireField(debounceWindowMs > 0, "debounceWindowMs", "must be positive");
  RequireField(debounceMaxDelayMs > 0, "debounceMaxDelayMs", "must be positive");
}

void DataCacheOnlineConfig::OnLoaded() {
  gameKeyComparers.insert(gameKeyComparers.begin(), ServerPatchKeyAuthority().GetReadOnlyKey());
}

bool DataCacheOnlineConfig::PrefersRemote(std::string_view key, std::string_view localValue,
                                          std::string_view remoteValue) const {
  const auto entry = std::ranges::find(gameKeyComparers, key, &KeyComparerEntry::Key);
  // A key without an entry follows the general authorityType, which keeps the local value unless
  // set otherwise.
  if (entry == gameKeyComparers.end()) return HasServerAuthority();
  if (entry->AuthorityOverride != OverrideAuthorityType::CUSTOM_AUTHORITY) {
    return entry->AuthorityOverride == OverrideAuthorityType::SERVER_AUTHORITY;
  }
  // A comparer is looked up by name at each verdict; a name that nobody registered falls back to
  // the general authority.
  const auto* comparer = Slot<KeyComparers>().byName.Find(entry->Comparer);
  return comparer ? (*comparer)->ShouldKeepRemote(localValue, remoteValue) : HasServerAuthority();
}

}  // namespace Tarnic::DataCacheNS
