#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/data/json_fields.h"
#include "framework/prelude.h"

// Who wins when the device and the server both have a value for a key.

namespace Tarnic::DataCacheNS {

enum class OverrideAuthorityType { CLIENT_AUTHORITY, SERVER_AUTHORITY, CUSTOM_AUTHORITY };
ENUM_NAMES(OverrideAuthorityType, CLIENT_AUTHORITY, SERVER_AUTHORITY, CUSTOM_AUTHORITY)

/// A game's own rule for a key.
class AKeyComparer {
 public:
  virtual ~AKeyComparer() = default;
  [[nodiscard]] virtual bool ShouldKeepRemote(std::string_view localValue, std::string_view remoteValue) const = 0;
};

/// The comparers that the settings may name. A game adds its own to `Slot<KeyComparers>()` before the services start.
struct KeyComparers {
  OrderedMap<std::string, std::unique_ptr<AKeyComparer>> byName;
};

struct KeyComparerEntry {
  [[nodiscard]] bool IsSame(const KeyComparerEntry& other) const {
    return AuthorityOverride == other.AuthorityOverride && Comparer == other.Comparer;
  }

  std::string Key;
  OverrideAuthorityType AuthorityOverride = OverrideAuthorityType::CLIENT_AUTHORITY;
  /// A name in `KeyComparers`, or empty.
  std::string Comparer;
  /// Whether a specifier supplied it.
  bool IsReadOnly = false;
  JSON_FIELDS(Key, AuthorityOverride, Comparer, IsReadOnly)
};

/// Supplies an entry that holds whatever the settings say.
class ADataCacheReadOnlyKeySpecifier {
 public:
  virtual ~ADataCacheReadOnlyKeySpecifier() = default;
  [[nodiscard]] virtual KeyComparerEntry GetReadOnlyKey() const = 0;
};

/// The server's list of patches always replaces the device's copy.
class ServerPatchKeyAuthority final : public ADataCacheReadOnlyKeySpecifier {
 public:
  static constexpr std::string_view kKey = "OnlineDataCache.ServerPatches";

  [[nodiscard]] KeyComparerEntry GetReadOnlyKey() const override {
    return {.Key = std::string(kKey), .AuthorityOverride = OverrideAuthorityType::SERVER_AUTHORITY, .IsReadOnly = true};
  }
};

}  // namespace Tarnic::DataCacheNS
