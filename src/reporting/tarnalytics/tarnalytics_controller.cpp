/*
 * Turns an analytics record into a publishable message, and a list of messages into a request
 * body. The record itself is changed on the way: unsendable attributes go first, then those over
 * the limit. What remains is written out twice, as attributes with long values shortened and as
 * Base64 of the record's JSON, which the shortening does not touch.
 */
#include "reporting/tarnalytics/tarnalytics_controller.h"

#include <algorithm>

#include "engine/data/base64.h"
#include "engine/data/text.h"
#include "reporting/tarnalytics/models/keys.h"

namespace Tarnic::Tarnalytics {
namespace {

using Analytics::AnalyticsAttribute;
using Analytics::ParameterList;

constexpr std::size_t kMaxAttributes = 97;
constexpr std::size_t kMaxValueCharacters = 800;

bool IsUnsendable(const AnalyticsAttribute& attribute) {
  return attribute.Key().starts_with("custom_") || !attribute.Value() || attribute.Value()->empty();
}

bool IsProtected(const AnalyticsAttribute& attribute) {
  return std::ranges::count(Models::Keys::ProtectedEventParameters, attribute.Key()) > 0;
}

// Walks from the end and erases unprotected entries until the limit is met. With 99 entries of
// which only the last is protected, the 98th and 97th go. If too few are unprotected, the list
// stays over the limit.
void DropTheLastOverTheLimit(ParameterList& attributes) {
  for (auto attribute = attributes.end(); attributes.size() > kMaxAttributes && attribute != attributes.begin();) {
    if (!IsProtected(*--attribute)) attribute = attributes.erase(attribute);
  }
}

// Every attribute must have a value here, since it is dereferenced unchecked; the erasure of
// unsendable ones sees to that.
Json::Object WithLongValuesCut(const ParameterList& attributes) {
  OrderedMap<std::string, std::string_view> values;
  for (const AnalyticsAttribute& attribute : attributes) values.Set(attribute.Key(), *attribute.Value());

  Json::Object object;
  std::vector<std::string> cutKeys;
  for (const auto& [key, value] : values) {
    const std::string_view kept = Text::TruncateCodePoints(value, kMaxValueCharacters);
    if (kept.size() < value.size()) cutKeys.push_back(key);
    object.Set(key, kept);
  }
  // Added after the limit was applied, so a message can carry one attribute more than
  // kMaxAttributes.
  if (!cutKeys.empty()) object.Set("trimmed_attributes", Text::Join(cutKeys, ";"));
  return object;
}

}  // namespace

Json TarnalyticsController::GenerateMessageAttributesFromList(Models::IAnalyticsAttributes& record) {
  // Runs before the limit, so that attributes without a value do not push out sendable ones.
  std::erase_if(record.Attributes(), IsUnsendable);
  DropTheLastOverTheLimit(record.Attributes());

  Json message;
  message.Set("attributes", WithLongValuesCut(record.Attributes()));
  message.Set("data", Base64::Encode(ToJsonText(record)));
  return message;
}

std::string TarnalyticsController::BodyOf(Json::Array messages) {
  return Json().Set("messages", std::move(messages)).Dump();
}

}  // namespace Tarnic::Tarnalytics
