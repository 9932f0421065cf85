#pragma once

#include <string>
#include <string_view>

#include "analytics/records/analytics_attribute.h"

namespace Tarnic::Analytics {

/// What every analytics item has: a name, ordered parameters, an id and the time it was made.
class AnalyticsObject {
 public:
  AnalyticsObject() = default;
  AnalyticsObject(const AnalyticsObject&) = default;
  AnalyticsObject& operator=(const AnalyticsObject&) = default;
  virtual ~AnalyticsObject() = default;

  void Initialize(std::string eventName, const ValueMap& parameters);
  /// Drops null values, puts the name and keys in lower snake case, and adds "occurence", "id" and "is_tarnicer".
  void Normalize();
  /// For context setters: adds the parameter, in place of an earlier one.
  bool SetParameter(std::string_view key, const Value& value) {
    return ParametersListExtensions::AddParameter(_parameters, key, value, MODE::KEEP_NEW);
  }

  [[nodiscard]] const std::string& Key() const { return _key; }
  [[nodiscard]] ParameterList& Parameters() { return _parameters; }
  [[nodiscard]] const ParameterList& Parameters() const { return _parameters; }
  [[nodiscard]] float RealTimeSinceStartup() const { return _realTimeSinceStartup; }
  [[nodiscard]] bool HasBeenNormalized() const { return _hasBeenNormalized; }
  [[nodiscard]] std::string GetParametersString() const;

  [[nodiscard]] virtual std::string ToString() const = 0;
  /// Makes the record ready for its pool.
  virtual void Clear();

  JSON_FIELDS(_key, _parameters, _id, _realTimeSinceStartup, _hasBeenNormalized)

 private:
  std::string _key;
  ParameterList _parameters;
  std::string _id;
  float _realTimeSinceStartup = 0;
  bool _hasBeenNormalized = false;
};

/// The whole set of user properties, as its parameters.
class UserProperties final : public AnalyticsObject {
 public:
  UserProperties() { Initialize("user_properties", {}); }

  [[nodiscard]] std::string ToString() const override;
};

}  // namespace Tarnic::Analytics
