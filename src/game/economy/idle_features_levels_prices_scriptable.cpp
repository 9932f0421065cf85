/*
 * Gives the game one shared, mutable copy of the price asset, with lookups by category, id or
 * index and searches over what is still for sale. The lookups hand out references and pointers
 * into that copy, so a level bought through one of them shows in all later queries. Levels are not
 * part of the asset's own state: each feature reads its level from the local store. Validate
 * checks the categories, value types and prices that other code takes for granted.
 */
#include "game/economy/idle_features_levels_prices_scriptable.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/io/assets.h"
#include "framework/logging/kelvo_log.h"
#include "game/economy/static_strings.h"
#include "game/park/park_size.h"
#include "game/tutorial/tutorial_chapters.h"

namespace Vantoly {
namespace {

// The member initialiser does the loading, so the asset is already filled when the slot's object
// has been constructed.
struct PackagedAsset {
  using Asset = IdleFeaturesLevelsPricesScriptable;
  Asset asset = Assets::Load<Asset>(Asset::kAssetPath);
};

const std::vector<IdleFeature>& RequireFeatures(const IdleFeatureCategoriesDict& categories, const char* category,
                                                size_t count) {
  const IdleFeatureList* list = categories.Find(category);
  // The return below dereferences the list, so this relies on RequireField not coming back when
  // the condition is false.
  RequireField(list && list->features.size() >= count, "idleFeaturesCategories",
               fmt::format("needs at least {} features in \"{}\"", count, category));
  return list->features;
}

template <class T>
void RequirePositiveData(const IdleFeature& feature, const char* name) {
  const auto holdsIt = [name](const IdleFeatureLevel& level) {
    const ClassFieldsData* entry = level.GetClassFieldsData(name);
    // The stored type must match T exactly: a capacity of 12 held as a float gives null here and
    // is refused where an int is required.
    const T* value = entry ? std::get_if<T>(&entry->GetValue()) : nullptr;
    return value && *value > T{};
  };
  // The test for an empty list is needed because all_of is true for an empty range.
  RequireField(!feature.levels.empty() && std::ranges::all_of(feature.levels, holdsIt), "idleFeaturesCategories",
               fmt::format("needs a positive \"{}\" of the right type in every level of \"{}\"", name, feature.id));
}

/// The tutorial waits for each purchase that it teaches, and for the first tier's celebration.
void RequireWhatTheTutorialTeaches(const IdleFeaturesLevelsPricesScriptable& asset) {
  // Reading the first tier needs a non-empty list, which Validate has checked by the time it calls
  // this.
  const int taughtTier = kTutorialChapters.front().lastLevel;
  RequireField(asset.palliers.front() == taughtTier, "palliers",
               fmt::format("must start at {}, the level that the tutorial leads to", taughtTier));
  for (const TutorialChapter& chapter : kTutorialChapters) {
    // Neither the category nor the feature index is checked here, so each chapter must name a
    // feature that the earlier checks guarantee.
    const IdleFeature& feature = asset.idleFeaturesCategories.Find(chapter.category)->features[chapter.feature];
    // A price below 0 stands for a level that is missing or has an empty price text; 0 is
    // accepted.
    RequireField(
        feature.GetLevelPrice(chapter.lastLevel) >= 0, "idleFeaturesCategories",
        fmt::format("needs a price for level {} of \"{}\", which the tutorial sells", chapter.lastLevel, feature.id));
  }
}

}  // namespace

IdleFeaturesLevelsPricesScriptable& IdleFeaturesLevelsPricesScriptable::Instance() {
  return Slot<PackagedAsset>().asset;
}

// This only clears the cached indexes; each store read waits until a feature is next asked for its
// level.
void IdleFeaturesLevelsPricesScriptable::Init() { ForEachFeature(&IdleFeature::Init); }

void IdleFeaturesLevelsPricesScriptable::ForEachFeature(const std::function<void(IdleFeature&)>& action) {
  for (auto& [category, list] : idleFeaturesCategories) std::ranges::for_each(list.features, action);
}

std::vector<IdleFeature>& IdleFeaturesLevelsPricesScriptable::GetCategoryFeatures(std::string_view category) {
  if (IdleFeatureList* list = idleFeaturesCategories.Find(category)) return list->features;
  throw std::out_of_range(fmt::format("The designer asset has no category '{}'.", category));
}

// An unknown category gives an empty list here, where GetCategoryFeatures throws.
std::vector<std::string> IdleFeaturesLevelsPricesScriptable::GetFeaturesNames(std::string_view category) const {
  std::vector<std::string> names;
  if (const IdleFeatureList* list = idleFeaturesCategories.Find(category)) {
    for (const IdleFeature& feature : list->features) names.push_back(feature.id);
  }
  return names;
}

IdleFeature* IdleFeaturesLevelsPricesScriptable::GetFeature(std::string_view id, std::string_view category) {
  // Checking first turns an unknown category into a warning and null, since GetCategoryFeatures
  // below would throw.
  if (!idleFeaturesCategories.Contains(category)) {
    KelvoLog::LogWarning(fmt::format("Could not find category: '{}'", category));
    return nullptr;
  }
  for (IdleFeature& feature : GetCategoryFeatures(category)) {
    if (feature.id == id) return &feature;
  }
  KelvoLog::LogWarning(fmt::format("Could not find feature: '{}' in category: '{}'", id, category));
  return nullptr;
}

IdleFeature* IdleFeaturesLevelsPricesScriptable::GetFeatureByIndex(std::string_view category, int index) {
  // Only a bad index ends in null; an unknown category throws from this call.
  std::vector<IdleFeature>& features = GetCategoryFeatures(category);
  if (index >= 0 && index < std::ssize(features)) return &features[index];
  KelvoLog::LogWarning(fmt::format("Could not find feature: '{}'", index));
  return nullptr;
}

int IdleFeaturesLevelsPricesScriptable::GetIndexNextFeatureToUnlock(std::string_view category) {
  const std::vector<IdleFeature>& features = GetCategoryFeatures(category);
  // The order in the asset decides: if the first and third features are bought and the second is
  // not, the answer is 1.
  const auto found = std::ranges::find_if(features, &IdleFeature::IsLocked);
  return found == features.end() ? -1 : static_cast<int>(found - features.begin());
}

IdleFeature* IdleFeaturesLevelsPricesScriptable::GetNextFeatureToUnlock(std::string_view category) {
  const int index = GetIndexNextFeatureToUnlock(category);
  // The test keeps the normal case of everything being bought from logging a warning about index
  // -1.
  return index < 0 ? nullptr : GetFeatureByIndex(category, index);
}

Money IdleFeaturesLevelsPricesScriptable::GetUpgradePrice(bool min) {
  // A -1 means that no price has been found yet, so the first valid price always replaces it. For
  // next prices of 50, -1 and 20, the -1 is skipped, and the result is 20 for the minimum and 50
  // for the maximum.
  Money extreme = -1;
  ForEachFeature([&](const IdleFeature& feature) {
    const Money price = feature.GetNextLevelPrice();
    if (price < 0) return;
    if (extreme < 0 || (min ? price < extreme : price > extreme)) extreme = price;
  });
  return extreme;
}

bool IdleFeaturesLevelsPricesScriptable::CanUpgradeAnyFeatureWith(const Money& money) {
  // The cheapest price is enough to decide: with prices of 20 and 50, an amount of 30 passes
  // because it covers the 20.
  const Money lowest = GetLowestUpgradePrice();
  return lowest < 0 || lowest <= money;
}

void IdleFeaturesLevelsPricesScriptable::Validate() const {
  using namespace StaticStrings;
  OfferTuning::Validate();
  RequireField(!palliers.empty() && std::ranges::is_sorted(palliers), "palliers", "must be ascending levels");
  RequireField(bonusPallier.size() == palliers.size(), "bonusPallier", "must hold one percentage for each tier");

  for (const IdleFeature& animal : RequireFeatures(idleFeaturesCategories, CategoryAnimals, kMaxEnclosCount)) {
    // The type is a string because GetData reads Money from a string value.
    RequirePositiveData<std::string>(animal, "ticketPriceIncrease");
  }
  // Position matters in this category: the first feature must carry the capacity and the second
  // the frequency.
  const std::vector<IdleFeature>& buses = RequireFeatures(idleFeaturesCategories, CategoryBuses, 2);
  RequirePositiveData<int>(buses[0], "capacity");
  RequirePositiveData<float>(buses[1], "frequency");
  for (const IdleFeature& lane : RequireFeatures(idleFeaturesCategories, CategoryLanes, 1)) {
    RequirePositiveData<float>(lane, "cashierTime");
    RequirePositiveData<int>(lane, "maxSize");
  }
  for (const IdleFeature& ascend : RequireFeatures(idleFeaturesCategories, CategoryAscends, kAscendCount)) {
    RequirePositiveData<int>(ascend, "multiplier");
  }
  RequireWhatTheTutorialTeaches(*this);
}

}  // namespace Vantoly
