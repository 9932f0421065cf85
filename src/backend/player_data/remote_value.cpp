/*
 * Turns a server text into the stored type that suits it, and a stored value back into text. The
 * constructor settles the type once and WriteTo follows it, so a number that fits neither int nor
 * float is written as its original text.
 */
#include "backend/player_data/remote_value.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/data/numbers.h"

namespace Tarnic::DataCacheNS {
namespace {

using DataCacheLocalNS::DataCacheLocal;
using enum DirtyKey::Type;

// 1.5 leaves 0.5 and passes; 3.0 leaves 0 and 1e300 exceeds the float range, so both fail.
bool IsFractionalFloat(double number) {
  constexpr double kSmallestFraction = 100 * std::numeric_limits<double>::denorm_min();
  return std::abs(number) <= std::numeric_limits<float>::max() && std::abs(std::fmod(number, 1)) > kSmallestFraction;
}

}  // namespace

RemoteValue::RemoteValue(std::string text) : _text(std::move(text)) {
  if (ReadNumber(_text, _number) == NumberError::Malformed) return;

  if (const auto whole = ParseNumber<std::int64_t>(_text)) {
    // 2147483647 becomes an int, while 2147483648 stays a text with a misfit.
    if (std::in_range<int>(*whole))
      _type = PLAYER_PREF_INT;
    else
      _misfit = "a long, but can't fit as an int";
  } else {
    if (IsFractionalFloat(_number))
      _type = PLAYER_PREF_FLOAT;
    else
      _misfit = "a double, but can't fit as a float";
  }
}

bool RemoteValue::WriteTo(DataCacheLocal& store, std::string_view key) const {
  if (_type == FILE_STORAGE_STRING) {
    store.SetStringInFile(key, _text);
    return store.GetStringFromFile(key).has_value();
  }
  if (_type == PLAYER_PREF_INT)
    store.SetInt(key, static_cast<int>(_number));
  else
    store.SetFloat(key, static_cast<float>(_number));
  return true;
}

std::string ReadAsText(const DataCacheLocal& store, std::string_view key, DirtyKey::Type type) {
  // Checked before the type, so that a missing number is sent as a deletion and not as a default
  // value.
  if (!store.HasDataKey(key)) return "";
  switch (type) {
    case PLAYER_PREF_INT: return std::to_string(store.GetInt(key));
    case PLAYER_PREF_FLOAT: return ShortestText(store.GetFloat(key));
    case PLAYER_PREF_LONG: return store.GetString(key, "");
    case FILE_STORAGE_STRING: return store.GetStringFromFile(key, "");
  }
  return "";
}

}  // namespace Tarnic::DataCacheNS
