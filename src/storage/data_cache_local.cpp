/*
 * Keeps values by string key in two stores, numbers and short strings in the preferences and
 * objects or file strings in key files, with a cache of parsed values in front. Instance writes
 * pass through BeginWrite, which notes the expiry, registers the key and drops the cached value
 * before a new one may be cached. Temporary reads first compare the clock with the expiry kept
 * under a companion key. AsyncInit has to run before the key files are used, and Save brings the
 * registry and both stores to disk. The registry is what later lets the stored keys be found and
 * deleted.
 */
#include "storage/data_cache_local.h"

#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "engine/data/date_time.h"
#include "engine/data/numbers.h"
#include "engine/io/preferences.h"
#include "framework/logging/tarn_log.h"
#include "storage/files/file_storage.h"
#include "storage/files/prefs_to_file_storage.h"

namespace Tarnic::DataCacheLocalNS {
namespace {

constexpr int kDefaultCacheCapacity = 32;
constexpr int kMaxCacheCapacity = 65'536;  // the stored hint may be damaged
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

Preferences& Prefs() { return Preferences::Instance(); }

std::string ExpiryKey(std::string_view key) { return std::string(key).append(DataCacheLocal::TEMP_KEY_SUFFIX); }

std::string Or(std::optional<std::string> text, std::string_view defaultValue) {
  return std::move(text).value_or(std::string(defaultValue));
}

/// Deletes the keys, and the registry from both its key file and the preference where older versions kept it.
void DeleteWithRegistry(std::vector<std::string> keys, FileStorage& files) {
  keys.emplace_back(KeyRegistry::kKey);
  // A registered key does not tell which store holds its value, so it is deleted from both.
  for (const std::string& key : keys) {
    Prefs().DeleteKey(key);
    files.DeleteKey(key);
  }
  Prefs().Save();
}

}  // namespace

DataCacheLocal::DataCacheLocal() {
  const int capacity = Prefs().GetInt(CACHE_AVERAGE_COUNT, kDefaultCacheCapacity);
  // The hint only sizes the table: -5 becomes 0 and 1,000,000 becomes 65,536.
  _cache.reserve(static_cast<std::size_t>(std::clamp(capacity, 0, kMaxCacheCapacity)));
}

DataCacheLocal::~DataCacheLocal() = default;

Task<ServiceInitializationResponse> DataCacheLocal::AsyncInit() {
  if (_fileStorage) {  // what was written before the reset must be on disk before it is read back
    SaveRegistry();
    _fileStorage->Flush();
  }
  _fileStorage = std::make_unique<FileStorage>();
  PrefsToFileStorage::Patch(*_fileStorage);

  // With the cache empty, the registry is read from the files and not from an earlier parse.
  _cache.clear();
  const auto keys = GetObject<std::vector<std::string>>(CACHE_KEYS_KEY);
  _registry = keys ? KeyRegistry(*keys) : KeyRegistry();

  Runtime::Current().flushStores.AddUnique(this, &DataCacheLocal::SaveUnlessFocused);
  co_return ServiceInitializationResponse::Success;
}

void DataCacheLocal::ResetService() {
  // The pointer stays set, which tells the next AsyncInit that it follows an earlier start.
  if (_fileStorage) _fileStorage->Dispose();
  Runtime::Current().flushStores.RemoveAll(this);
}

void DataCacheLocal::SetInt(std::string_view key, int value, Expiry expiry) {
  BeginWrite(key, expiry);
  Prefs().SetInt(key, value);
}

void DataCacheLocal::SetBool(std::string_view key, bool value, Expiry expiry) { SetInt(key, value ? 1 : 0, expiry); }

void DataCacheLocal::SetFloat(std::string_view key, float value, Expiry expiry) {
  BeginWrite(key, expiry);
  Prefs().SetFloat(key, value);
}

void DataCacheLocal::SetLong(std::string_view key, std::int64_t value, Expiry expiry) {
  SetString(key, std::to_string(value), expiry);
  // This has to follow SetString, because BeginWrite, called there, erases the cache entry.
  _cache[std::string(key)] = value;
}

void DataCacheLocal::SetString(std::string_view key, std::string_view value, Expiry expiry) {
  BeginWrite(key, expiry);
  Prefs().SetString(key, value);
}

void DataCacheLocal::SetStringInFile(std::string_view key, std::string value) {
  // When the file store answers false, the key is not registered and the cached value stays.
  if (KeyFiles().SetString(key, std::move(value))) BeginWrite(key, {});
}

std::string DataCacheLocal::Store(std::string_view key, std::any value, const Json& json, Expiry expiry) {
  std::string text = json.Dump();
  if (KeyFiles().SetString(key, text)) {
    BeginWrite(key, expiry);
    _cache[std::string(key)] = std::move(value);
  }
  return text;
}

void DataCacheLocal::BeginWrite(std::string_view key, Expiry expiry) {
  // The expiry is itself a value under a suffixed key: this goes through SetLong back into
  // BeginWrite, now without an expiry, so it ends after one level. A write that has no expiry
  // leaves an earlier one in place.
  if (expiry.milliseconds) SetDurationForKey(key, *expiry.milliseconds);
  AddCacheKey(key);
  _cache.erase(std::string(key));  // whatever was parsed from the old value no longer holds
}

int DataCacheLocal::GetInt(std::string_view key, int defaultValue) const { return Prefs().GetInt(key, defaultValue); }

bool DataCacheLocal::GetBool(std::string_view key, bool defaultValue) const {
  return GetInt(key, defaultValue ? 1 : 0) != 0;
}

float DataCacheLocal::GetFloat(std::string_view key, float defaultValue) const {
  return Prefs().GetFloat(key, defaultValue);
}

std::int64_t DataCacheLocal::GetLong(std::string_view key, std::int64_t defaultValue) {
  if (const std::any* cached = FindCached(key, typeid(std::int64_t))) return std::any_cast<std::int64_t>(*cached);

  const auto value = ParseNumber<std::int64_t>(GetString(key, std::to_string(defaultValue)));
  // Text that is no number throws instead of giving the default, which is meant for a missing key.
  if (!value) throw std::invalid_argument(fmt::format("The value stored under {} is not a 64-bit integer.", key));
  _cache[std::string(key)] = *value;
  return *value;
}

std::optional<std::string> DataCacheLocal::GetString(std::string_view key) const { return GetStringStatic(key); }

std::string DataCacheLocal::GetString(std::string_view key, std::string_view defaultValue) const {
  return Or(GetString(key), defaultValue);
}

std::optional<std::string> DataCacheLocal::GetStringFromFile(std::string_view key) const {
  return KeyFiles().GetString(key);
}

std::string DataCacheLocal::GetStringFromFile(std::string_view key, std::string_view defaultValue) const {
  return Or(GetStringFromFile(key), defaultValue);
}

// The type held by defaultValue is the type asked for, so it must not be an empty any, even when
// the default is a null pointer.
std::any DataCacheLocal::LoadAny(std::string_view key, std::any defaultValue, Parser parse) {
  if (const std::any* cached = FindCached(key, defaultValue.type())) return *cached;
  const std::string text = GetStringFromFile(key, "");
  if (text.empty()) return defaultValue;

  // The default enters the cache before the parse, so damaged text is parsed and logged once and
  // then answered with the default until the next write.
  std::any& value = _cache[std::string(key)] = std::move(defaultValue);
  try {
    if (std::any parsed = parse(text); parsed.has_value()) value = std::move(parsed);
  } catch (const JsonError& error) {
    TarnLog::Error(fmt::format("Failed to parse json string {}, reason : {} (key : {})", text, error.what(), key));
  }
  return value;
}

const std::any* DataCacheLocal::FindCached(std::string_view key, const std::type_info& type) const {
  const auto cached = _cache.find(std::string(key));
  if (cached == _cache.end()) return nullptr;
  // While a value is cached, reading it as another type throws instead of converting.
  if (cached->second.type() != type) throw std::logic_error(fmt::format("The key {} holds another type.", key));
  return &cached->second;
}

Json DataCacheLocal::Unwrap(std::string_view text) { return FromJsonText<Cache<Json>>(text).value; }

int DataCacheLocal::GetTemporaryInt(std::string_view key, int defaultValue) {
  return IsFresh(key) ? GetInt(key, defaultValue) : defaultValue;
}

bool DataCacheLocal::GetTemporaryBool(std::string_view key, bool defaultValue) {
  return IsFresh(key) ? GetBool(key, defaultValue) : defaultValue;
}

float DataCacheLocal::GetTemporaryFloat(std::string_view key, float defaultValue) {
  return IsFresh(key) ? GetFloat(key, defaultValue) : defaultValue;
}

std::int64_t DataCacheLocal::GetTemporaryLong(std::string_view key, std::int64_t defaultValue) {
  return IsFresh(key) ? GetLong(key, defaultValue) : defaultValue;
}

std::optional<std::string> DataCacheLocal::GetTemporaryString(std::string_view key) {
  return IsFresh(key) ? GetString(key) : std::nullopt;
}

std::string DataCacheLocal::GetTemporaryString(std::string_view key, std::string_view defaultValue) {
  return Or(GetTemporaryString(key), defaultValue);
}

// A key without a stored expiry reads as 0 and so is stale; one whose expiry equals the current
// millisecond is stale as well.
bool DataCacheLocal::IsFresh(std::string_view key) { return GetTimeStamp() < GetLong(ExpiryKey(key), 0); }

void DataCacheLocal::SetDurationForKey(std::string_view key, double milliseconds) {
  const std::int64_t now = GetTimeStamp();
  const double end = static_cast<double>(now) + milliseconds;
  // With now at 1,000,000 and a duration of 5,000, the end is 1,005,000 and fits. A NaN fails both
  // comparisons and is capped like an end beyond the range.
  const bool fits = end >= static_cast<double>(now) && end <= static_cast<double>(kNever);
  if (!fits) {
    TarnLog::Error(
        fmt::format("Overflow when trying to add {} to {}! Capping at {}", ShortestText(milliseconds), now, kNever));
  }
  // As a double, kNever rounds up to 2^63, one more than the integer type holds, and still passes
  // the test above; the saturating cast brings it back into range.
  SetLong(ExpiryKey(key), fits ? SaturatingCast<std::int64_t>(end) : kNever);
}

std::int64_t DataCacheLocal::GetTimeStamp(std::int64_t offset) {
  return DateTime::UtcNow().ToUnixMilliseconds() + offset;
}

std::int64_t DataCacheLocal::GetTimeStamp(int duration, TIME_UNIT unit) {
  // The unit's value is its length in milliseconds, and its 64-bit type keeps the product from
  // overflowing an int.
  return GetTimeStamp(duration * static_cast<std::int64_t>(unit));
}

bool DataCacheLocal::HasDataKey(std::string_view key) const {
  return _cache.contains(std::string(key)) || Prefs().HasKey(key) || KeyFiles().HasKey(key);
}

void DataCacheLocal::DeleteKey(std::string_view key) {
  _cache.erase(std::string(key));
  Prefs().DeleteKey(key);
  KeyFiles().DeleteKey(key);
  _registry.Remove(key);
  Prefs().Save();
}

void DataCacheLocal::Save() {
  // The count only grows, to the largest cache seen, and sizes the table at the next start. It is
  // written first because SetInt may register its key, which SaveRegistry then has to store; the
  // flushes come last to take in both.
  SetInt(CACHE_AVERAGE_COUNT, std::max(GetInt(CACHE_AVERAGE_COUNT), SaturatingCast<int>(_cache.size())));
  SaveRegistry();
  KeyFiles().Flush();
  Prefs().Save();
}

void DataCacheLocal::SaveRegistry() {
  if (!_registry.HasUnsavedChanges()) return;
  // Added before the list is written, so the stored registry names its own key too.
  AddCacheKey(CACHE_KEYS_KEY);
  SetObject(CACHE_KEYS_KEY, _registry.Keys());
  _registry.MarkSaved();
}

void DataCacheLocal::SaveUnlessFocused() {
  if (!Runtime::Current().HasFocus()) Save();
}

void DataCacheLocal::DeleteDataCache() {
  DeleteWithRegistry(_registry.Keys(), KeyFiles());
  _registry = KeyRegistry();
  _cache.clear();
}

FileStorage& DataCacheLocal::KeyFiles() const {
  if (!_fileStorage) throw std::logic_error("DataCacheLocal has not been initialized.");
  return *_fileStorage;
}

// The static methods pass by the cache and the registry, so an instance may still answer with what
// it has cached, and a key written this way is not registered by the write.
void DataCacheLocal::SetStringStatic(std::string_view key, std::string_view value) { Prefs().SetString(key, value); }

std::optional<std::string> DataCacheLocal::GetStringStatic(std::string_view key) { return Prefs().FindString(key); }

std::string DataCacheLocal::GetStringStatic(std::string_view key, std::string_view defaultValue) {
  return Or(GetStringStatic(key), defaultValue);
}

void DataCacheLocal::SetStringInFileStatic(std::string_view key, std::string_view value) {
  FileStorage::SetStringStatic(key, value);
}

std::optional<std::string> DataCacheLocal::GetStringFromFileStatic(std::string_view key) {
  return FileStorage::GetStringStatic(key);
}

std::string DataCacheLocal::GetStringFromFileStatic(std::string_view key, std::string_view defaultValue) {
  return Or(GetStringFromFileStatic(key), defaultValue);
}

void DataCacheLocal::DeleteKeyStatic(std::string_view key) {
  Prefs().DeleteKey(key);
  Prefs().Save();
  FileStorage::DeleteKeyStatic(key);
}

void DataCacheLocal::ClearAllTarnicData() {
  // The list may lie in the preferences, in the files or in both; a key named twice is merely
  // deleted twice.
  std::vector<std::string> keys = KeyRegistry::ParseKeys(GetStringStatic(CACHE_KEYS_KEY, ""));
  std::ranges::move(KeyRegistry::ParseKeys(GetStringFromFileStatic(CACHE_KEYS_KEY, "")), std::back_inserter(keys));
  FileStorage files;
  DeleteWithRegistry(std::move(keys), files);
}

void DataCacheLocal::ClearAllLocalData() {
  // Unlike ClearAllTarnicData, this does not go by the registry, so unregistered keys go too.
  Prefs().DeleteAll();
  Prefs().Save();
  FileStorage().DeleteAll();
}

}  // namespace Tarnic::DataCacheLocalNS
