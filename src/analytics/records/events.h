/*
 * Declares the pooled events that carry a number: a general one, and two built on it with fixed
 * names. A caller gets a filled record from GetOne and owns it through the unique_ptr. The base
 * class holds the name, parameters, id and time, while each type here adds its own data and
 * extends Clear, ToString and the listed fields to match. A field added to one of them has to be
 * followed through all of these.
 */
#pragma once

#include <memory>
#include <string>

#include "analytics/records/analytics_object.h"
#include "framework/pooling/generic_pool.h"

namespace Tarnic::Analytics {

/// The value of an event that has no natural quantity.
inline constexpr float DEFAULT_VALUE = 1;

/// A named event with a value.
class UserEvent : public AnalyticsObject {
 public:
  // Each event type declares its own Pool, which hides the one it inherits, so that a pool holds
  // records of a single type.
  [[nodiscard]] static Pooling::GenericPool<UserEvent>& Pool();
  [[nodiscard]] static std::unique_ptr<UserEvent> GetOne(std::string eventName, float eventValue,
                                                         const ValueMap& parameters = {});
  // Hides the base Initialize, which would leave the event value unset. It is not virtual, so the
  // static type of the record decides which one runs.
  void Initialize(std::string eventName, float eventValue, const ValueMap& parameters);

  [[nodiscard]] float EventValue() const { return _eventValue; }

  [[nodiscard]] std::string ToString() const override;
  // An override has to call its base version, or the parameters would not go back to their pools.
  void Clear() override;

  JSON_FIELDS_AFTER(AnalyticsObject, _eventValue)

 protected:
  /// The ending that every event's text has.
  [[nodiscard]] std::string DescribeTimeAndParameters() const;

 private:
  // Zero only in a new or cleared record; an event without a quantity carries DEFAULT_VALUE
  // instead.
  float _eventValue = 0;
};

/// What one ad impression earned.
struct AdRevenue {
  std::string mediationName;
  // In units of the currency below, and kept as a double because the event value is only a float.
  double revenue = 0;
  std::string currency;
  std::string networkName;
  std::string adUnitIdentifier;
  std::string placement;
};

/// The event "ad_paid", whose value is the revenue.
class AdRevenueEvent final : public UserEvent {
 public:
  [[nodiscard]] static Pooling::GenericPool<AdRevenueEvent>& Pool();
  [[nodiscard]] static std::unique_ptr<AdRevenueEvent> GetOne(AdRevenue ad, const ValueMap& parameters = {});
  // Takes the ad by value, so a caller that is done with it can move its strings in.
  void Initialize(AdRevenue ad, const ValueMap& parameters);

  [[nodiscard]] const std::string& MediationName() const { return _ad.mediationName; }
  [[nodiscard]] double Revenue() const { return _ad.revenue; }
  [[nodiscard]] const std::string& Currency() const { return _ad.currency; }
  [[nodiscard]] const std::string& NetworkName() const { return _ad.networkName; }
  [[nodiscard]] const std::string& AdUnitIdentifier() const { return _ad.adUnitIdentifier; }
  [[nodiscard]] const std::string& Placement() const { return _ad.placement; }

  [[nodiscard]] std::string ToString() const override;
  void Clear() override;

  // Takes the place of the JSON_FIELDS_AFTER line of the other events, because the fields are
  // members of _ad.
  void ListFields(FieldList& fields);

 private:
  AdRevenue _ad;
};

/// The event "sent_conversion_event", which carries a conversion's own name and its attribution token.
class ConversionEvent final : public UserEvent {
 public:
  [[nodiscard]] static Pooling::GenericPool<ConversionEvent>& Pool();
  [[nodiscard]] static std::unique_ptr<ConversionEvent> GetOne(std::string adjustEventToken, std::string eventName,
                                                               const ValueMap& parameters = {});
  void Initialize(std::string adjustEventToken, std::string eventName, const ValueMap& parameters);

  [[nodiscard]] const std::string& AdjustEventToken() const { return _adjustEventToken; }
  // The conversion's own name, whereas Key() is the same for every conversion.
  [[nodiscard]] const std::string& EventName() const { return _eventName; }

  [[nodiscard]] std::string ToString() const override;
  void Clear() override;

  JSON_FIELDS_AFTER(UserEvent, _adjustEventToken, _eventName)

 private:
  std::string _adjustEventToken;
  std::string _eventName;
};

}  // namespace Tarnic::Analytics
