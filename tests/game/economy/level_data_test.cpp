/*
 * Checks the typed values attached to an upgrade level, alone and on a round trip through JSON. A
 * value remembers the type it was set with: reading it as another type gives that type's default
 * and logs an error, while writing another type throws.
 */
#include "game/economy/idle_feature_level.h"
#include "game/economy/level_data/serializable_dictionary.h"
#include "support/engine/engine_test.h"

namespace Vantoly {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using LevelData = Testing::EngineTest;

TEST_F(LevelData, AValueIsOnlyReadAndWrittenAsItsOwnType) {
  ClassFieldsData capacity("capacity", 12);
  EXPECT_EQ(capacity.GetValue<int>(), 12);
  EXPECT_EQ(capacity.ToString(), "int capacity = 12");

  // The 12 is not converted to 12.0; the mismatch yields 0.
  EXPECT_EQ(capacity.GetValue<float>(), 0);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("stored as int but was read as float")));
  EXPECT_THROW(capacity.SetValue(1.5f), std::invalid_argument);
}

TEST_F(LevelData, ALevelSurvivesBeingStored) {
  IdleFeatureLevel level;
  level.Set("PRICE", std::string("12.5"));
  level.SetData("seats", 3);
  level.SetData("share", Money::Pow(10, 30));
  level.SetData("nothing", Money(0));
  level.SetData("spot", Vec3(1, 2, 3));
  // Setting a key again replaces both value and type but keeps its place, so "seats" still comes
  // first in the list of keys.
  level.SetData("seats", 4.5f);

  const auto stored = FromJsonChecked<IdleFeatureLevel>(ToJson(level), "level");
  // The price text "12.5" is rounded up to a whole amount. It was set as a field, not as data, and
  // so is not among the keys.
  EXPECT_EQ(stored.GetPrice(), 13);
  EXPECT_THAT(stored.GetDataKeys(), ElementsAre("seats", "share", "nothing", "spot"));
  EXPECT_EQ(stored.GetData<float>("seats"), 4.5f);
  EXPECT_EQ(stored.GetData<Money>("share"), Money::Pow(10, 30));
  // An amount of 0 does not come back as such: it is read as 1.
  EXPECT_EQ(stored.GetData<Money>("nothing"), 1);
  EXPECT_EQ(stored.GetData<Vec3>("spot"), Vec3(1, 2, 3));
  EXPECT_EQ(stored.GetData<int>("absent"), 0);
}

TEST_F(LevelData, AnEnumerationIsStoredAndAnyOtherTypeLivesInMemory) {
  enum class Mood { Calm, Playful };
  struct Keeper {
    int age = 0;
  };
  IdleFeatureLevel level;
  level.SetData("mood", Mood::Playful);
  // A type without a stored form can be read back from the same level; the test does not ask the
  // reloaded copy for it.
  level.SetData("keeper", Keeper{41});
  EXPECT_EQ(level.GetData<Keeper>("keeper").age, 41);

  const auto stored = FromJsonChecked<IdleFeatureLevel>(ToJson(level), "level");
  EXPECT_EQ(stored.GetData<Mood>("mood"), Mood::Playful);
  EXPECT_EQ(stored.GetData<Keeper>("mood").age, 0);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("stored as enum but was read as other")));
}

TEST_F(LevelData, ADictionaryWithMismatchedListsDoesNotLoad) {
  const auto load = [](const char* text) {
    // The parse is wrapped in a second lambda so that it runs inside the matcher, which catches
    // what it throws. Only the pointer is captured, which is enough for string literals.
    return [text] { (void)FromJsonText<SerializableDictionary<std::string, int>>(text); };
  };
  EXPECT_THAT(load(R"({"keys": ["a", "b", "c"], "values": [1, 2]})"),
              ThrowsMessage<JsonError>(HasSubstr("there are 3 keys and 2 values after deserialization")));
  // The lists are equally long here, so the repeated key alone causes the refusal.
  EXPECT_THAT(load(R"({"keys": ["a", "a"], "values": [1, 2]})"), ThrowsMessage<JsonError>(HasSubstr("repeated")));
}

}  // namespace
}  // namespace Vantoly
