#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json_fields.h"
#include "engine/data/value.h"
#include "framework/pooling/generic_pool.h"
#include "framework/prelude.h"

namespace Tarnic::Analytics {

/// One parameter of an analytics item. Its value is absent only until the item is normalised.
class AnalyticsAttribute {
 public:
  [[nodiscard]] static Pooling::GenericPool<AnalyticsAttribute>& Pool();
  [[nodiscard]] static AnalyticsAttribute GetOne(std::string_view key, const std::optional<std::string>& value);

  AnalyticsAttribute() = default;
  AnalyticsAttribute(std::string key, std::optional<std::string> value)
      : _key(std::move(key)), _value(std::move(value)) {}
  void Initialize(std::string_view key, const std::optional<std::string>& value);

  [[nodiscard]] const std::string& Key() const { return _key; }
  void SetKey(std::string key) { _key = std::move(key); }
  [[nodiscard]] const std::optional<std::string>& Value() const { return _value; }

  bool operator==(const AnalyticsAttribute&) const = default;
  JSON_FIELDS(_key, _value)

 private:
  std::string _key;
  std::optional<std::string> _value;
};

/// In order of insertion, which is visible on the wire. Keys may repeat.
using ParameterList = std::vector<AnalyticsAttribute>;

enum class MODE { KEEP_EXISTING, KEEP_NEW };

namespace ParametersListExtensions {

/// Appends the value's invariant text and answers whether the list changed. A null value adds nothing, and a parameter
/// that is replaced moves to the end, with a warning unless `ignoreCollisions` is set.
bool AddParameter(ParameterList& parameters, std::string_view key, const Value& value, MODE insertMode,
                  bool ignoreCollisions = false);
[[nodiscard]] bool ContainsParameter(const ParameterList& parameters, std::string_view key);
void RemoveNullValues(ParameterList& parameters);

}  // namespace ParametersListExtensions

}  // namespace Tarnic::Analytics
