/*
 * Carries a save of the earlier layout over to the keys that the current code reads, at most once
 * per finished run. At start it checks a flag; if that is not set, each known value is unwrapped
 * from its JSON document and written under its plain name, and only then is the flag set and
 * saved. The waiting objects are switched on last, converted or not, so none of them is activated
 * here before its values are in place.
 */
#include "game/saves/data_converter.h"

#include <fmt/format.h>

#include <limits>

#include "engine/data/json.h"
#include "engine/data/numbers.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene_object.h"
#include "game/economy/currency_controller.h"
#include "game/economy/idle_feature.h"
#include "game/economy/online_clock.h"
#include "game/economy/static_strings.h"
#include "game/saves/local_store.h"
#include "game/tutorial/onboarding_manager.h"
#include "storage/data_cache_local.h"

namespace Vantoly {
namespace {

// The new keys are the same names without this prefix, so both copies exist side by side and the
// old ones are left as they were.
constexpr const char* kLegacyPrefix = "Vantoly_";
constexpr const char* kLogPrefix = "[DATA CONVERTER] ";
/// An indexed run of keys may have gaps before this index, and ends at its first gap from there on.
constexpr int kLastIndexAlwaysTried = 2;

void Report(const std::string& message) { Log::Info(kLogPrefix + message); }

std::optional<Json> ParseOrWarn(const std::string& key, const std::string& text) {
  std::optional<Json> document = Json::TryParse(text);
  if (!document) Log::Warning(fmt::format("{}Could not parse key {} with data {}", kLogPrefix, key, text));
  return document;
}

/// The V of {"data":[{"value":V}]}, or null.
Json ReadLegacyValue(const std::string& name) {
  const std::string key = kLegacyPrefix + name;
  const std::string text = Preferences::Instance().GetString(key);
  if (text.empty()) return {};
  return ParseOrWarn(key, text).value_or(Json())["data"][size_t{0}]["value"];
}

bool ConvertInt(const std::string& key) {
  // A missing value falls back to the lowest int, so the sign test below turns it away together
  // with any negative one.
  const int value = ReadLegacyValue(key).AsInt(std::numeric_limits<int>::min());
  Report(fmt::format("Converting {}{} with data {}", kLegacyPrefix, key, value));
  if (value < 0) return false;
  Preferences::Instance().SetInt(key, value);
  return true;
}

void ConvertIndexedInts(const std::string& prefix) {
  // With 0, 1 and 3 stored, index 2 ends the run and 3 is never tried. With only 1 stored, the
  // failure at 0 is passed over, 1 is converted and 2 ends it.
  int index = 0;
  while (ConvertInt(prefix + std::to_string(index)) || index < kLastIndexAlwaysTried) ++index;
}

void ConvertMoney() {
  // Money stays text all the way, so a large amount is never squeezed through an int.
  const std::string money = ReadLegacyValue(CurrencyController::CURRENT_MONEY_SAVED_KEY).AsString();
  if (!money.empty()) Preferences::Instance().SetString(CurrencyController::CURRENT_MONEY_SAVED_KEY, money);
}

/// The enclosures pad and clamp the list as they read it.
void ConvertTiers() {
  // This value is wrapped twice: it is a string that itself holds a JSON list, hence the second
  // parse.
  const std::string name = std::string("user_data_") + StaticStrings::PallierSaves;
  const Json text = ReadLegacyValue(name);
  if (text.IsNull()) return;
  const std::optional<Json> list = ParseOrWarn(kLegacyPrefix + name, text.AsString());
  if (!list) return;

  std::vector<int> tiers;
  for (const Json& tier : list->Items()) tiers.push_back(tier.AsInt());
  LocalStore().SetObject(StaticStrings::PallierSaves, tiers, true);
}

void ConvertClock() {
  const Json time = ReadLegacyValue(OnlineClock::lastTimestampSavedKey);
  if (time.IsNull()) return;
  Preferences::Instance().SetString(OnlineClock::lastTimestampSavedKey, ShortestText(time.AsDouble(-1)));
}

void ConvertLegacySave() {
  if (!Preferences::Instance().HasKey(std::string(kLegacyPrefix) + "key_for_keys")) return;

  const std::string level = IdleFeature::unlockedLevelSaveKey;
  ConvertInt(level + "capacity");
  ConvertInt(level + "frequency");
  ConvertInt(OnboardingManager::kStepKey);
  ConvertInt(StaticStrings::CurrentAscend);
  ConvertIndexedInts(level + "Animal");
  ConvertIndexedInts(level + "lane-");
  ConvertMoney();
  ConvertTiers();
  ConvertClock();
}

}  // namespace

void DataConverter::OnStart() {
  Preferences& preferences = Preferences::Instance();
  // An absent flag reads as -1 and so counts as not converted.
  const bool isConverted = preferences.GetInt(AlreadyConvertKey, -1) > 0;
  Report("Found already converted value " + BoolText(isConverted));
  if (!isConverted) {
    ConvertLegacySave();
    Report("Done converting");
    // Set even when there was no legacy save, so later starts skip the search.
    preferences.SetInt(AlreadyConvertKey, 1);
    preferences.Save();
  }
  for (const Ref<SceneObject>& object : toEnableObjects) object->SetActive(true);
}

}  // namespace Vantoly
