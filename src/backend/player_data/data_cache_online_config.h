#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/player_data/key_authority.h"
#include "framework/settings/settings_asset.h"

namespace Tarnic::DataCacheNS {

/// Where player data is kept, when it travels, and who wins a conflict. With an empty address nothing travels.
struct DataCacheOnlineConfig final : SettingsAsset {
  SETTINGS_ASSET(DataCacheOnlineConfig, "TarnicServices/AccountProgression", "OnlineDataCache")

  enum class OnlineDataAuthorityType { CLIENT_AUTHORITY, SERVER_AUTHORITY };

  [[nodiscard]] bool HasServerAuthority() const { return authorityType == OnlineDataAuthorityType::SERVER_AUTHORITY; }
  /// The verdict on a key for which both sides have something to say.
  [[nodiscard]] bool PrefersRemote(std::string_view key, std::string_view localValue,
                                   std::string_view remoteValue) const;

  void OnLoaded() override;
  void Validate() const;

  std::string UrlDataStorage;
  /// For the staff program.
  std::string UrlDataStorageDev;
  bool fetchOnlineDataAtStart = true;
  /// On every change of focus, and at quit.
  bool uploadDataAfterUnfocus = true;
  int debounceWindowMs = 5000;
  int debounceMaxDelayMs = 15000;
  OnlineDataAuthorityType authorityType = OnlineDataAuthorityType::CLIENT_AUTHORITY;
  /// The first entry for a key counts.
  std::vector<KeyComparerEntry> gameKeyComparers;

  void ListFields(FieldList& fields);
};
ENUM_NAMES(DataCacheOnlineConfig::OnlineDataAuthorityType, CLIENT_AUTHORITY, SERVER_AUTHORITY)

}  // namespace Tarnic::DataCacheNS
