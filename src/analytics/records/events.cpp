/*
 * Creates the three kinds of event from pools and defines how each is filled, printed and emptied.
 * GetOne takes a record from its type's pool and passes its arguments to that type's Initialize,
 * which sets the base part first and then its own fields. Clear goes down the same chain, so that
 * the attributes and the list in the base go back to their pools too.
 */
#include "analytics/records/events.h"

#include <fmt/format.h>

namespace Tarnic::Analytics {
namespace {

template <class Record>
struct RecordPool : Pooling::GenericPool<Record> {
  // Gives the pool the record's Clear as its clean-up step, where AttributePool uses a lambda
  // instead.
  RecordPool() : Pooling::GenericPool<Record>(&Record::Clear) {}
};

// Works for a Record that has its own static Pool and an Initialize that accepts the arguments. A
// new event type without its own Pool would inherit that of UserEvent, whose records are of the
// wrong type.
template <class Record, class... Args>
std::unique_ptr<Record> TakeFromPool(Args&&... args) {
  std::unique_ptr<Record> record = Record::Pool().GetOne();
  // Runs on every take, because a reused record needs a new name, time, id and parameter list.
  record->Initialize(std::forward<Args>(args)...);
  return record;
}

}  // namespace

Pooling::GenericPool<UserEvent>& UserEvent::Pool() { return Slot<RecordPool<UserEvent>>(); }

std::unique_ptr<UserEvent> UserEvent::GetOne(std::string eventName, float eventValue, const ValueMap& parameters) {
  return TakeFromPool<UserEvent>(std::move(eventName), eventValue, parameters);
}

void UserEvent::Initialize(std::string eventName, float eventValue, const ValueMap& parameters) {
  AnalyticsObject::Initialize(std::move(eventName), parameters);
  _eventValue = eventValue;
}

std::string UserEvent::ToString() const {
  return fmt::format(R"(UserEvent with eventName "{}", value "{}", {})", Key(), GeneralText(_eventValue),
                     DescribeTimeAndParameters());
}

void UserEvent::Clear() {
  AnalyticsObject::Clear();
  _eventValue = 0;
}

std::string UserEvent::DescribeTimeAndParameters() const {
  return fmt::format(R"(real time since startup "{}" and parameters [{}].)", GeneralText(RealTimeSinceStartup()),
                     GetParametersString());
}

Pooling::GenericPool<AdRevenueEvent>& AdRevenueEvent::Pool() { return Slot<RecordPool<AdRevenueEvent>>(); }

std::unique_ptr<AdRevenueEvent> AdRevenueEvent::GetOne(AdRevenue ad, const ValueMap& parameters) {
  return TakeFromPool<AdRevenueEvent>(std::move(ad), parameters);
}

void AdRevenueEvent::Initialize(AdRevenue ad, const ValueMap& parameters) {
  // Reads the revenue before the next line moves the ad away. The event value is narrowed to
  // float, while _ad keeps the double.
  UserEvent::Initialize("ad_paid", static_cast<float>(ad.revenue), parameters);
  _ad = std::move(ad);
}

// Prints the double from _ad, not the narrowed EventValue().
std::string AdRevenueEvent::ToString() const {
  return fmt::format(R"(AdRevenueEvent with eventName "{}", revenue "{}", currency "{}", {})", Key(),
                     ShortestText(_ad.revenue), _ad.currency, DescribeTimeAndParameters());
}

void AdRevenueEvent::Clear() {
  UserEvent::Clear();
  _ad = {};
}

// Written out by hand because the values sit inside _ad: each is listed under a name of its own,
// beside the base fields and not nested in an object. The base fields come first.
void AdRevenueEvent::ListFields(FieldList& fields) {
  UserEvent::ListFields(fields);
  fields.Add("_mediationName", _ad.mediationName)
      .Add("_revenue", _ad.revenue)
      .Add("_currency", _ad.currency)
      .Add("_networkName", _ad.networkName)
      .Add("_adUnitIdentifier", _ad.adUnitIdentifier)
      .Add("_placement", _ad.placement);
}

Pooling::GenericPool<ConversionEvent>& ConversionEvent::Pool() { return Slot<RecordPool<ConversionEvent>>(); }

std::unique_ptr<ConversionEvent> ConversionEvent::GetOne(std::string adjustEventToken, std::string eventName,
                                                         const ValueMap& parameters) {
  return TakeFromPool<ConversionEvent>(std::move(adjustEventToken), std::move(eventName), parameters);
}

void ConversionEvent::Initialize(std::string adjustEventToken, std::string eventName, const ValueMap& parameters) {
  // The base gets the fixed name, so occurrences are counted for all conversions together,
  // whichever eventName they carry.
  UserEvent::Initialize("sent_conversion_event", DEFAULT_VALUE, parameters);
  _adjustEventToken = std::move(adjustEventToken);
  _eventName = std::move(eventName);
}

std::string ConversionEvent::ToString() const {
  return fmt::format(R"(ConversionEvent with eventName "{}", adjustEventToken "{}", {})", Key(), _adjustEventToken,
                     DescribeTimeAndParameters());
}

void ConversionEvent::Clear() {
  UserEvent::Clear();
  _adjustEventToken.clear();
}

}  // namespace Tarnic::Analytics
