/*
 * Builds and edits the parameter lists of analytics items, taking each attribute from a shared
 * pool. AddParameter turns a value into text, looks for the key, and then keeps the old attribute
 * or returns it to the pool and appends a new one. Lookups compare keys exactly, so callers must
 * put a key in its final form first.
 */
#include "analytics/records/analytics_attribute.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/slot.h"

namespace Tarnic::Analytics {
namespace {

struct AttributePool : Pooling::GenericPool<AnalyticsAttribute> {
  AttributePool() : GenericPool([](AnalyticsAttribute& attribute) { attribute.Initialize("", ""); }) {}
};

// Finds the first match only; a later attribute with the same key is neither seen nor replaced.
auto Locate(auto& parameters, std::string_view key) {
  return std::ranges::find(parameters, key, &AnalyticsAttribute::Key);
}

}  // namespace

Pooling::GenericPool<AnalyticsAttribute>& AnalyticsAttribute::Pool() { return Slot<AttributePool>(); }

AnalyticsAttribute AnalyticsAttribute::GetOne(std::string_view key, const std::optional<std::string>& value) {
  AnalyticsAttribute attribute = Pool().GetValue();
  attribute.Initialize(key, value);
  return attribute;
}

void AnalyticsAttribute::Initialize(std::string_view key, const std::optional<std::string>& value) {
  _key = key;
  _value = value;
}

namespace ParametersListExtensions {

bool AddParameter(ParameterList& parameters, std::string_view key, const Value& value, MODE insertMode,
                  bool ignoreCollisions) {
  if (value.IsNull()) return false;
  const std::string text = value.ToString();

  if (const auto existing = Locate(parameters, key); existing != parameters.end()) {
    const bool isEmpty = existing->Value().value_or("").empty();
    // An empty or absent old value does not count as existing: with KEEP_EXISTING, "" gives way to
    // "5", but "3" stays. Equal text is no change in either mode, so the attribute also keeps its
    // place.
    if ((insertMode == MODE::KEEP_EXISTING && !isEmpty) || existing->Value() == text) return false;
    if (!ignoreCollisions) {
      Log::Warning(fmt::format("Parameter {} was already existing in the list and will be replaced.", key));
    }
    // Handed back before the erase, which ends the element and makes the iterator invalid.
    AnalyticsAttribute::Pool().ReturnValue(std::move(*existing));
    parameters.erase(existing);
  }
  parameters.push_back(AnalyticsAttribute::GetOne(key, text));
  return true;
}

bool ContainsParameter(const ParameterList& parameters, std::string_view key) {
  return Locate(parameters, key) != parameters.end();
}

void RemoveNullValues(ParameterList& parameters) {
  std::erase_if(parameters, [](const AnalyticsAttribute& parameter) { return !parameter.Value(); });
}

}  // namespace ParametersListExtensions
}  // namespace Tarnic::Analytics
