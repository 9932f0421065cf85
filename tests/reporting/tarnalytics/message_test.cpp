/*
 * Checks the two parts of a published message: "attributes", which is filtered, limited in number
 * and cut in length, and the Base64 "data", which keeps repeated keys and full values.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/data/base64.h"
#include "reporting/tarnalytics/models/keys.h"
#include "reporting/tarnalytics/tarnalytics_controller.h"

namespace Tarnic::Tarnalytics {
namespace {

Json MessageOf(Analytics::ParameterList attributes) {
  Models::AnalyticsEvent event;
  event.Attributes() = std::move(attributes);
  return TarnalyticsController::GenerateMessageAttributesFromList(event);
}

std::string DataOf(const Json& message) { return Base64::Decode(message["data"].AsString()).value(); }

TEST(TarnalyticsMessage, LeavesOutCustomAndEmptyAttributesAndKeepsARepeatedKeysPlace) {
  // b keeps its first place but takes its last value, 4, while the data lists both entries.
  const Json message =
      MessageOf({{"b", "1"}, {"custom_x", "2"}, {"c", ""}, {"d", std::nullopt}, {"a", "3"}, {"b", "4"}});
  EXPECT_EQ(message["attributes"].Dump(), R"({"b":"4","a":"3"})");
  EXPECT_EQ(DataOf(message),
            R"({"_attributes":[{"_key":"b","_value":"1"},{"_key":"a","_value":"3"},{"_key":"b","_value":"4"}]})");
}

TEST(TarnalyticsMessage, DropsTheLastUnprotectedAttributesDownTo97) {
  Analytics::ParameterList attributes;
  for (int i = 0; i < 120; ++i) attributes.emplace_back(fmt::format("p{}", i), "x");
  attributes.insert(attributes.end(), {{"name", "n"}, {"internet_status", "s"}, {"date", "d"}});

  const std::vector<std::string> keys = MessageOf(attributes)["attributes"].Members().Keys();
  // p0 to p94 are 95 attributes, and name and date make 97; internet_status is unprotected and,
  // standing near the end, goes along with p95 to p119.
  ASSERT_EQ(keys.size(), 97U);
  EXPECT_THAT(std::vector(keys.end() - 3, keys.end()), testing::ElementsAre("p94", "name", "date"));
}

TEST(TarnalyticsMessage, CutsValuesAt800CharactersButNotInTheData) {
  std::string accents;
  // é takes two bytes in UTF-8, so 800 of them are 1,600 bytes and show that the limit counts
  // characters.
  for (int i = 0; i < 800; ++i) accents += "é";

  const Json message = MessageOf({{"z", accents + "é"}, {"fits", accents}, {"a", std::string(801, 'x')}});
  EXPECT_EQ(message["attributes"],
            Json(Json::Object{
                {"z", accents}, {"fits", accents}, {"a", std::string(800, 'x')}, {"trimmed_attributes", "z;a"}}));
  EXPECT_THAT(DataOf(message), testing::HasSubstr(accents + "é"));
}

TEST(TarnalyticsKeys, AGlitchIsAnEscapedByte) {
  EXPECT_TRUE(Models::Keys::HasGlitch(R"(caf\xE9)"));
  // One hex digit after \x is not enough, nor is x41 without its backslash.
  EXPECT_FALSE(Models::Keys::HasGlitch(R"(caf\xEg x41)"));
}

}  // namespace
}  // namespace Tarnic::Tarnalytics
