/*
 * Fills, normalises, prints and empties the data that every analytics item shares. Initialize
 * takes a parameter list and its attributes from pools, and Clear gives both back. Normalize comes
 * between them, once the parameters are set, and puts the names in their final form before it adds
 * its own parameters.
 */
#include "analytics/records/analytics_object.h"

#include <fmt/format.h>

#include <limits>

#include "analytics/analytics_service.h"
#include "analytics/records/string_harmonization.h"
#include "engine/core/time.h"
#include "engine/data/guid.h"
#include "engine/data/text.h"
#include "engine/io/preferences.h"
#include "framework/extensions/object_extension.h"
#include "framework/staff/tarnicer_checker.h"

namespace Tarnic::Analytics {
namespace {

using StringHarmonization::ToLowerSnakeCase;

/// Counts from 1 for each name, across launches.
int CountOccurrence(const std::string& eventName) {
  const std::string key = "event_occurence_" + eventName;
  // Widened before the addition, so that a stored 2147483647 stays there instead of overflowing.
  const int count = SaturatingCast<int>(int64_t{Preferences::Instance().GetInt(key)} + 1);
  Preferences::Instance().SetInt(key, count);
  return count;
}

}  // namespace

void AnalyticsObject::Initialize(std::string eventName, const ValueMap& parameters) {
  _key = std::move(eventName);
  _realTimeSinceStartup = static_cast<float>(Time::Real());
  _hasBeenNormalized = false;

  _parameters = AnalyticsService::ParamListPool().GetValue();
  for (const auto& [key, value] : parameters) {
    _parameters.push_back(AnalyticsAttribute::GetOne(key, ObjectExtension::ToStringInvariantCulture(value)));
  }

  // Brings the hash into the range from 0 to 2147483646. Records made at the same moment share
  // this number, and the Guid after it tells them apart.
  const size_t number = std::hash<float>()(_realTimeSinceStartup) % std::numeric_limits<int>::max();
  _id = fmt::format("{}_{}", number, Guid::New().ToDigits());
}

// Each run raises the stored count, so a second run on the same record would count its event
// twice.
void AnalyticsObject::Normalize() {
  ParametersListExtensions::RemoveNullValues(_parameters);
  for (AnalyticsAttribute& parameter : _parameters) parameter.SetKey(ToLowerSnakeCase(parameter.Key()));
  _key = ToLowerSnakeCase(_key);

  // Needs the harmonized name: "Level Up" and "level_up" then share one count. These three calls
  // also replace a caller's parameter of the same key, which the loop above has already
  // harmonized.
  SetParameter("occurence", CountOccurrence(_key));
  SetParameter("id", _id);
  SetParameter("is_tarnicer", TarnicerChecker::IsTarnicer());
  _hasBeenNormalized = true;
}

std::string AnalyticsObject::GetParametersString() const {
  std::vector<std::string> pairs;
  for (const AnalyticsAttribute& parameter : _parameters) {
    pairs.push_back(fmt::format("{{{}:{}}}", parameter.Key(), parameter.Value().value_or("")));
  }
  return Text::Join(pairs, ", ");
}

void AnalyticsObject::Clear() {
  for (AnalyticsAttribute& parameter : _parameters) AnalyticsAttribute::Pool().ReturnValue(std::move(parameter));
  // The exchange leaves this record with an empty list, ready for the next Initialize.
  AnalyticsService::ParamListPool().ReturnValue(std::exchange(_parameters, {}));
  _key.clear();
  _realTimeSinceStartup = 0;
}

std::string UserProperties::ToString() const {
  return fmt::format("UserProperties with values : \"{}\".", GetParametersString());
}

}  // namespace Tarnic::Analytics
