#include "analytics/records/analytics_attribute.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"

namespace Tarnic::Analytics::ParametersListExtensions {
namespace {

auto Locate(const ParameterList& parameters, std::string_view key) {
  return std::ranges::find(parameters, key, &AnalyticsAttribute::Key);
}

}  // namespace

bool AddParameter(ParameterList& parameters, std::string_view key, const Value& value, MODE insertMode,
                  bool ignoreCollisions) {
  if (value.IsNull()) return false;
  AnalyticsAttribute added(std::string(key), value.ToString());

  if (const auto existing = Locate(parameters, key); existing != parameters.end()) {
    const bool isEmpty = existing->Value().value_or("").empty();
    if ((insertMode == MODE::KEEP_EXISTING && !isEmpty) || *existing == added) return false;
    if (!ignoreCollisions) {
      Log::Warning(fmt::format("Parameter {} was already existing in the list and will be replaced.", key));
    }
    parameters.erase(existing);
  }
  parameters.push_back(std::move(added));
  return true;
}

bool ContainsParameter(const ParameterList& parameters, std::string_view key) {
  return Locate(parameters, key) != parameters.end();
}

std::optional<std::string> FindParameter(const ParameterList& parameters, std::string_view key) {
  const auto found = Locate(parameters, key);
  return found == parameters.end() ? std::nullopt : found->Value();
}

void RemoveNullValues(ParameterList& parameters) {
  std::erase_if(parameters, [](const AnalyticsAttribute& parameter) { return !parameter.Value(); });
}

}  // namespace Tarnic::Analytics::ParametersListExtensions
