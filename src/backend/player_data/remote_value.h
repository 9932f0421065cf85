#pragma once

#include <string>
#include <string_view>

#include "backend/player_data/dirty_key.h"
#include "storage/data_cache_local.h"

namespace Tarnic::DataCacheNS {

/// A value from the server, which keeps only texts: its type is guessed from how it reads. "12" is an int and "1.5" a
/// float; "3.0", "true" and a number too large for either stay texts.
class RemoteValue {
 public:
  explicit RemoteValue(std::string text);

  [[nodiscard]] DirtyKey::Type Type() const { return _type; }
  /// For a number that stays a text, what it was taken for and what it did not fit; else empty.
  [[nodiscard]] std::string_view Misfit() const { return _misfit; }
  /// False when the store refuses the key, which it logs.
  bool WriteTo(DataCacheLocalNS::DataCacheLocal& store, std::string_view key) const;

 private:
  std::string _text;
  DirtyKey::Type _type = DirtyKey::Type::FILE_STORAGE_STRING;
  double _number = 0;
  std::string_view _misfit;
};

/// A local value as the server would keep it: empty when the store does not have the key.
[[nodiscard]] std::string ReadAsText(const DataCacheLocalNS::DataCacheLocal& store, std::string_view key,
                                     DirtyKey::Type type);

}  // namespace Tarnic::DataCacheNS
