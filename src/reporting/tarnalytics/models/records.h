#pragma once

#include <string>

#include "analytics/records/events.h"

namespace Tarnic::Tarnalytics::Models {

/// What a message is made from. Its JSON form is what batches store and what the message's data encodes.
class IAnalyticsAttributes {
 public:
  [[nodiscard]] Analytics::ParameterList& Attributes() { return _attributes; }
  [[nodiscard]] const Analytics::ParameterList& Attributes() const { return _attributes; }

  JSON_FIELDS(_attributes)

 protected:
  Analytics::ParameterList _attributes;
};

/// One hub item as the back end wants it: its parameters, then the standard attributes.
class AnalyticsEvent final : public IAnalyticsAttributes {
 public:
  AnalyticsEvent() = default;
  explicit AnalyticsEvent(const Analytics::UserEvent& item);
};

/// The user-property set as the back end wants it: the properties, then what is known of the device and the build.
class AnalyticsUserProperties final : public IAnalyticsAttributes {
 public:
  explicit AnalyticsUserProperties(Analytics::ParameterList properties);
};

/// The device's present UTC time, as attributes carry it.
[[nodiscard]] std::string DeviceDateText();

}  // namespace Tarnic::Tarnalytics::Models
