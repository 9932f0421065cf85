#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "framework/services/service.h"
#include "storage/duration.h"
#include "storage/key_registry.h"
#include "storage/stored_forms.h"

namespace Tarnic::DataCacheLocalNS {

class FileStorage;

/// The service through which everything is kept on the device. Numbers and short texts go to the preference store;
/// file strings, objects and dictionaries go to one file per key. Main thread only.
///
/// Objects and dictionaries are live: every read of a key answers the one shared instance, and the file holds that
/// instance as it was at its last write.
class DataCacheLocal final : public Service {
 public:
  static constexpr std::string_view TEMP_KEY_SUFFIX = "_date";
  static constexpr std::string_view CACHE_AVERAGE_COUNT = "DATACACHE_KEYS_COUNT";
  static constexpr std::string_view CACHE_KEYS_KEY = KeyRegistry::kKey;

  template <class K, class V>
  using Dictionary = std::shared_ptr<OrderedMap<K, V>>;

  DataCacheLocal();
  ~DataCacheLocal() override;

  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override;

  void SetInt(std::string_view key, int value, Expiry expiry = {});
  void SetBool(std::string_view key, bool value, Expiry expiry = {});
  void SetFloat(std::string_view key, float value, Expiry expiry = {});
  void SetLong(std::string_view key, std::int64_t value, Expiry expiry = {});
  void SetString(std::string_view key, std::string_view value, Expiry expiry = {});
  void SetStringInFile(std::string_view key, std::string value);

  /// Answers the JSON text. T is anything that `JSON_FIELDS` can hold.
  template <class T>
  std::string SetObject(std::string_view key, std::shared_ptr<T> value, bool wrapInCacheObject = true,
                        Expiry expiry = {}) {
    const Json json = wrapInCacheObject ? ToJson(Cache<std::shared_ptr<T>>{value}) : ToJson(value);
    return Store(key, std::move(value), json, expiry);
  }
  /// The same for a plain value, whose copy becomes the live instance.
  template <class T>
  std::string SetObject(std::string_view key, T value, bool wrapInCacheObject = true, Expiry expiry = {}) {
    return SetObject(key, std::make_shared<T>(std::move(value)), wrapInCacheObject, expiry);
  }
  template <class K, class V>
  std::string SetDictionary(std::string_view key, Dictionary<K, V> dictionary, Expiry expiry = {}) {
    const Json json = ToJson(dictionary ? DictionaryCache<K, V>(*dictionary) : DictionaryCache<K, V>());
    return Store(key, std::move(dictionary), json, expiry);
  }
  template <class K, class V>
  std::string SetDictionary(std::string_view key, OrderedMap<K, V> dictionary, Expiry expiry = {}) {
    return SetDictionary(key, std::make_shared<OrderedMap<K, V>>(std::move(dictionary)), expiry);
  }

  [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
  [[nodiscard]] bool GetBool(std::string_view key, bool defaultValue = false) const;
  [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0) const;
  /// A missing key keeps the first caller's default. Throws `std::invalid_argument` for a text that is not a number.
  [[nodiscard]] std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
  /// Without a default, the text getters answer nothing for a missing key.
  [[nodiscard]] std::optional<std::string> GetString(std::string_view key) const;
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue) const;
  [[nodiscard]] std::optional<std::string> GetStringFromFile(std::string_view key) const;
  [[nodiscard]] std::string GetStringFromFile(std::string_view key, std::string_view defaultValue) const;

  /// A damaged file is logged, left as it is and read as the default. Throws `std::logic_error` when the key is in
  /// memory as another type.
  template <class T>
  [[nodiscard]] std::shared_ptr<T> GetObject(std::string_view key, std::shared_ptr<T> defaultValue = nullptr,
                                             bool wrapInCacheObject = true) {
    return Load(key, std::move(defaultValue), wrapInCacheObject ? &ParseWrapped<T> : &ParseBare<T>);
  }
  template <class K, class V>
  [[nodiscard]] Dictionary<K, V> GetDictionary(std::string_view key, Dictionary<K, V> defaultValue = nullptr,
                                               bool wrapInCacheObject = true) {
    return Load(key, std::move(defaultValue),
                wrapInCacheObject ? &ParseWrappedDictionary<K, V> : &ParseBareDictionary<K, V>);
  }

  // These answer the default once the key's expiry has passed, and for a key that was written without one.
  [[nodiscard]] int GetTemporaryInt(std::string_view key, int defaultValue = 0);
  [[nodiscard]] bool GetTemporaryBool(std::string_view key, bool defaultValue = false);
  [[nodiscard]] float GetTemporaryFloat(std::string_view key, float defaultValue = 0);
  [[nodiscard]] std::int64_t GetTemporaryLong(std::string_view key, std::int64_t defaultValue = 0);
  [[nodiscard]] std::optional<std::string> GetTemporaryString(std::string_view key);
  [[nodiscard]] std::string GetTemporaryString(std::string_view key, std::string_view defaultValue);
  template <class T>
  [[nodiscard]] std::shared_ptr<T> GetTemporaryObject(std::string_view key, std::shared_ptr<T> defaultValue = nullptr) {
    return IsFresh(key) ? GetObject<T>(key, defaultValue) : defaultValue;
  }
  template <class K, class V>
  [[nodiscard]] Dictionary<K, V> GetTemporaryDictionary(std::string_view key, Dictionary<K, V> defaultValue = nullptr) {
    return IsFresh(key) ? GetDictionary<K, V>(key, defaultValue) : defaultValue;
  }
  /// A negative or overflowing length is logged, and the key then never expires.
  void SetDurationForKey(std::string_view key, double milliseconds);

  [[nodiscard]] bool HasDataKey(std::string_view key) const;
  /// Leaves the key's expiry in place.
  void DeleteKey(std::string_view key);
  [[nodiscard]] const std::vector<std::string>& GetSavedKeys() const { return _registry.Keys(); }
  void AddCacheKey(std::string_view key) { _registry.Add(key); }

  /// Writes the registry and the pending files, and saves the preferences. Runs by itself on focus loss and at quit.
  void Save();
  /// Deletes every registered key.
  void DeleteDataCache();

  /// Milliseconds since 1970 UTC by the device's clock, plus an offset.
  [[nodiscard]] static std::int64_t GetTimeStamp(std::int64_t offset = 0);
  [[nodiscard]] static std::int64_t GetTimeStamp(int duration, TIME_UNIT unit);
  /// Whether `SetObject` can store a T.
  template <class T>
  [[nodiscard]] static constexpr bool IsSupportedType() {
    return requires { &JsonCodec<T>::Write; };
  }

  // These work before and without the service, and bypass its memory and its registry.
  static void SetStringStatic(std::string_view key, std::string_view value);
  [[nodiscard]] static std::optional<std::string> GetStringStatic(std::string_view key);
  [[nodiscard]] static std::string GetStringStatic(std::string_view key, std::string_view defaultValue);
  static void SetStringInFileStatic(std::string_view key, std::string_view value);
  [[nodiscard]] static std::optional<std::string> GetStringFromFileStatic(std::string_view key);
  [[nodiscard]] static std::string GetStringFromFileStatic(std::string_view key, std::string_view defaultValue);
  static void DeleteKeyStatic(std::string_view key);
  /// Deletes every key that the saved registry lists.
  static void ClearAllTarnicData();
  /// Deletes every preference and every key file.
  static void ClearAllLocalData();

 private:
  /// Answers nothing for a text that holds no value.
  using Parser = std::any (*)(std::string_view text);

  template <class T>
  static std::any UnlessNull(std::shared_ptr<T> parsed) {
    return parsed ? std::any(std::move(parsed)) : std::any();
  }
  template <class T>
  static std::any ParseBare(std::string_view text) {
    return UnlessNull(FromJsonText<std::shared_ptr<T>>(text));
  }
  template <class T>
  static std::any ParseWrapped(std::string_view text) {
    return UnlessNull(FromJson<std::shared_ptr<T>>(Unwrap(text)));
  }
  template <class K, class V>
  static std::any ParseWrappedDictionary(std::string_view text) {
    return std::make_shared<OrderedMap<K, V>>(FromJsonText<DictionaryCache<K, V>>(text).Dict());
  }
  template <class K, class V>
  static std::any ParseBareDictionary(std::string_view text) {
    if constexpr (std::is_same_v<K, std::string>) return ParseBare<OrderedMap<K, V>>(text);
    throw JsonError("only a dictionary with text keys can be read without its wrapper");
  }
  [[nodiscard]] static Json Unwrap(std::string_view text);

  template <class T>
  T Load(std::string_view key, T defaultValue, Parser parse) {
    return std::any_cast<T>(LoadAny(key, std::move(defaultValue), parse));
  }
  std::any LoadAny(std::string_view key, std::any defaultValue, Parser parse);
  std::string Store(std::string_view key, std::any value, const Json& json, Expiry expiry);
  [[nodiscard]] const std::any* FindCached(std::string_view key, const std::type_info& type) const;

  void BeginWrite(std::string_view key, Expiry expiry);
  [[nodiscard]] bool IsFresh(std::string_view key);
  void SaveRegistry();
  void SaveUnlessFocused();
  [[nodiscard]] FileStorage& KeyFiles() const;

  std::unique_ptr<FileStorage> _fileStorage;
  std::unordered_map<std::string, std::any> _cache;
  KeyRegistry _registry;
};

}  // namespace Tarnic::DataCacheLocalNS
