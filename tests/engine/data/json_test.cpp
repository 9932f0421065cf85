/*
 * Checks JSON on two levels: the Json value itself (parsing, writing, path access, merging) and
 * the field lists that map structs onto it. Feature gathers nested, optional, ordered and
 * big-number fields, so one text exercises the whole mapping. The same struct is then read
 * leniently, where what does not fit leaves a default, and checked, where it raises a JsonError
 * that names the file and the field.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/data/big_int.h"
#include "engine/data/json_fields.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The gap before 4 matters: 3 lies between two valid values yet has no name, so the checked reader
// must refuse it.
enum class Mode { Off, Automatic = 4 };
ENUM_NAMES(Mode, Off, Automatic)

struct Level {
  int price = 10;
  std::optional<float> bonus;
  JSON_FIELDS(price, bonus)

  void Validate() const { RequireField(price >= 0, "price", "must not be negative"); }
};

struct Named {
  std::string name = "unnamed";
  // The key differs from the member name, so the field is listed by hand. JSON_FIELDS_AFTER(Named,
  // ...) in Feature puts it before Feature's own fields.
  void ListFields(FieldList& fields) { fields.Add("display_name", name); }
};

struct Feature : Named {
  bool open = false;
  Mode mode = Mode::Off;
  std::int64_t ticks = 0;
  std::vector<Level> levels;
  OrderedMap<std::string, std::uint8_t> counts;
  Vec2 place{};
  Color tint;
  BigInt money;
  std::optional<std::string> note;
  JSON_FIELDS_AFTER(Named, open, mode, ticks, levels, counts, place, tint, money, note)
};

TEST(Json, TextRoundTripsExactly) {
  // Each text is already in the form Dump writes, with "z" before "a" to show that keys are not
  // sorted. The three long integers would lose digits if they passed through a double.
  for (const char* text : {R"({"z":1,"a":[true,null,-2.5,"é\n\"\u0000"],"m":{}})", "9223372036854775807",
                           "-9223372036854775808", "18446744073709551615", "[]", "0.1"}) {
    EXPECT_EQ(Json::Parse(text).Dump(), text);
  }
  // A repeated key keeps its first place but takes its last value.
  EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":3})").Dump(), R"({"a":3,"b":2})");
  EXPECT_EQ(Json(Json::Array{0.1f, std::nanf(""), "bad \xFF byte"}).Dump(), "[0.1,null,\"bad \uFFFD byte\"]");
}

TEST(Json, RefusesMalformedAndBottomlessText) {
  // The last text opens 100,000 arrays. It has to come back as a failed parse and not use up the
  // stack.
  for (const std::string& text : {std::string(), std::string("{\"a\":}"), std::string("[1] x"), std::string("1e999"),
                                  std::string(100'000, '[')}) {
    EXPECT_FALSE(Json::TryParse(text)) << text.substr(0, 20);
  }
  EXPECT_TRUE(Json::TryParse(std::string(Json::kMaxDepth, '[') + std::string(Json::kMaxDepth, ']')));
  EXPECT_THAT([] { (void)Json::Parse("{\n\"a\" 1}"); }, ThrowsMessage<JsonError>(HasSubstr("line 2")));
}

TEST(Json, ReadsAnyPathSafelyAndConvertsScalars) {
  const Json json = Json::Parse(R"({"data":[{"value":"42"},{"value":1e30}]})");
  EXPECT_EQ(json["data"][0]["value"].AsInt(), 42);
  EXPECT_EQ(json["data"][1]["value"].AsInt(), std::numeric_limits<int>::max());
  // Index 7 is past the end of a two-element array, yet the path can be followed further and ends
  // in the fallback, -1.
  EXPECT_EQ(json["data"][7]["nothing"][0].AsInt(-1), -1);
  EXPECT_EQ(json["data"].AsString("none"), "none");
}

TEST(Json, MergesObjectsAndReplacesEverythingElse) {
  Json json = Json::Parse(R"({"a":{"x":1,"y":2},"list":[1,2]})");
  json.Merge(Json::Parse(R"({"list":[3],"a":{"y":5},"new":true})"));
  EXPECT_EQ(json.Dump(), R"({"a":{"x":1,"y":5},"list":[3],"new":true})");
}

TEST(JsonFields, WritesInDeclarationOrderAndReadsBack) {
  const std::string text =
      R"({"display_name":"Lion","open":true,"mode":4,"ticks":638500000000000001,)"
      R"("levels":[{"price":1,"bonus":0.1},{"price":2,"bonus":null}],"counts":{"b":1,"a":2},)"
      R"("place":[1.5,-2.0],"tint":[1.0,0.5,0.0,1.0],"money":"100000000000000000000000","note":""})";
  EXPECT_EQ(ToJsonText(FromJsonText<Feature>(text)), text);
  // An empty optional string is written as "", unlike an empty optional number, which is written
  // as null.
  EXPECT_THAT(ToJsonText(Feature()), HasSubstr(R"("note":"")"));
}

TEST(JsonFields, LenientReadingKeepsDefaultsForWhatDoesNotFit) {
  const auto feature = FromJsonText<Feature>(
      R"({"unknown":1,"display_name":null,"mode":"Automatic","ticks":"12","levels":[{"price":[]},7],"counts":{"a":999}})");
  EXPECT_EQ(feature.name, "unnamed");
  EXPECT_EQ(feature.mode, Mode::Automatic);
  EXPECT_EQ(feature.ticks, 12);
  // Both entries survive with defaults: the array given as a price is ignored, and so is the 7
  // that stands where an object belongs.
  EXPECT_EQ(ToJsonText(feature.levels), R"([{"price":10,"bonus":null},{"price":10,"bonus":null}])");
  EXPECT_EQ(feature.counts.At("a"), 255);
  EXPECT_FALSE(TryFromJsonText<Feature>("[1]"));
}

TEST(JsonFields, CheckedReadingNamesTheFileAndTheField) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {R"({"levels":[{},{"price":"5"}]})", "park.json: field 'levels[1].price': expected a whole number"},
      {R"({"levels":[{"price":1.5}]})", "field 'levels[0].price'"},
      {R"({"levels":[{"price":-1}]})", "park.json: field 'levels[0].price': must not be negative"},
      {R"({"counts":{"a":256}})", "field 'counts.a'"},
      {R"({"opne":true})", "field 'opne': no such field"},
      {R"({"mode":3})", "expected one of Off, Automatic, found 3"},
      {R"({"place":[1,2,3]})", "field 'place': expected 2 numbers"},
      {R"({"tint":"#12345"})", "field 'tint': expected a colour"},
      {"[]", "park.json: expected an object"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT([&] { (void)FromJsonChecked<Feature>(Json::Parse(c.text), "park.json"); },
                ThrowsMessage<JsonError>(HasSubstr(c.error)));
  }
  // The object form may leave out a coordinate: x keeps its default of 0.
  const auto feature = FromJsonChecked<Feature>(Json::Parse(R"({"tint":"#FF8000","place":{"y":3}})"), "park.json");
  EXPECT_EQ(feature.tint, Color::Hex(0xFF8000));
  EXPECT_EQ(feature.place, Vec2(0, 3));
}

}  // namespace
}  // namespace Engine
