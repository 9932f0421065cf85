/*
 * Describes a sample class and one derived from it through a table of exposed members, then reads,
 * writes and calls them through that description. Values travel as a general type and are
 * converted to the declared type on the way in, and a bad conversion, a missing object or a
 * missing setter ends in an exception. The tests pick members by position, so they depend on the
 * order in which the class lists them. The description has to be made before a member can be
 * looked up by name.
 */
#include "framework/expose/expose.h"

#include "framework/expose/exposed_representations.h"
#include "framework/reflection/introspection_extensions.h"
#include "framework/reflection/type_extensions.h"
#include "framework/reflection/types_getter.h"
#include "support/engine/engine_test.h"

namespace Zoo {

using namespace Tarnic;
using namespace Tarnic::InGame::Editor;

// Numbering starts at 2, so a value is not the same as its position in the list of names.
enum class Mood { Calm = 2, Wild };
ENUM_NAMES(Mood, Calm, Wild)

class Animal : public Component {
 public:
  // The order here gives the indexes used below: field 0 is _nickname, field 1 mood, property 0
  // Age. Adding a member in the middle shifts those that follow.
  static void Expose(ExposedMembers& members) {
    members.Field("_nickname", &Animal::_nickname);
    members.Field("mood", &Animal::mood, {.groupName = "Moods"});
    // A function that returns a reference takes the place of a static field. It needs no object,
    // so it can be set with a null one.
    members.Field("visitors", &Visitors);
    members.Field("meals", &Animal::meals);
    members.Field("place", &Animal::place);
    members.Field("price", &Animal::price);
    members.Property("Age", &Animal::Age, &Animal::SetAge, {}, {.min = -5});
    // Without a setter the property can only be read, and a write throws a logic error.
    members.Property("Legs", &Animal::Legs, {.autoUpdateFrames = 30});
    // The parameter names are taken from this text, so it has to match the method's signature by
    // hand.
    members.Method("Feed(food, amount)", &Animal::Feed);
  }

  static int& Visitors() { return Slot<int>(); }
  [[nodiscard]] uint8_t Age() const { return _age; }
  void SetAge(uint8_t age) { _age = age; }
  [[nodiscard]] int Legs() const { return 4; }
  void Feed(const std::string& food, int amount) { meals.push_back(fmt::format("{} {}", amount, food)); }

  Mood mood = Mood::Calm;
  std::vector<std::string> meals;
  Vec3 place{1, 2, 3};
  long double price = 1.5;

 private:
  std::optional<std::string> _nickname;
  uint8_t _age = 1;
};

class Zebra : public Animal {};

namespace {

using testing::ElementsAre;
using Arguments = std::vector<Value>;

class Marks : public Testing::EngineTest {
 protected:
  Marks() { ExposeClass<Animal>(); }

  // Describes the derived class with the marks of its base. Lookups by name work only after this
  // has run.
  const Reflection::TypeInfo& Type() { return DescribeClass<Zebra, Animal>(); }
  ExposedFieldRepresentation Field(size_t index) { return {Type(), Type().fields.at(index)}; }
  ExposedPropertyRepresentation Property(size_t index) { return {Type(), Type().properties.at(index)}; }

  Zebra zebra;
};

TEST_F(Marks, ADerivedClassInheritsTheMarksUnderItsOwnName) {
  EXPECT_TRUE(Type().isExposed);
  EXPECT_EQ(Type().kind, Reflection::TypeInfo::Kind::Component);
  EXPECT_EQ(Type().fields.size(), 6u);
  EXPECT_EQ(Field(0).GetFavoriteKey(), "favorite-Zoo.Zebra._nickname");
  // A member without a group of its own is listed under the short name of the derived class, not
  // of the base that declares it.
  EXPECT_EQ(Field(0).GroupName(), "Zebra");
  EXPECT_EQ(Field(1).GroupName(), "Moods");
  EXPECT_TRUE(Property(0).EditableExposeAttribute()->UsesMin());
  EXPECT_FALSE(Property(0).EditableExposeAttribute()->UsesMax());
  // One type comes from the constructor of the fixture, the other from Type.
  EXPECT_EQ(Utils::TypesGetter::GetAllTypes().size(), 2u);
}

TEST_F(Marks, FieldsAndPropertiesAreReadAndWrittenInTheirDeclaredTypes) {
  // A field with no value shows empty brackets.
  EXPECT_EQ(Field(0).GetCommandKey(&zebra), "_nickname()");
  Field(0).Set(&zebra, Arguments{"Zed"});
  EXPECT_EQ(Field(0).GetCommandKey(&zebra), "_nickname(Zed)");

  // The text is converted to the enum without regard to upper and lower case.
  Field(1).Set(&zebra, Arguments{Field(1).ValueType().convert("wild")});
  EXPECT_EQ(zebra.mood, Mood::Wild);
  Field(2).Set(nullptr, Arguments{40});
  EXPECT_EQ(Animal::Visitors(), 40);
  // Writes back what was just read, to show that a vector and a long double survive the general
  // type unchanged.
  for (const size_t index : {4, 5}) Field(index).Set(&zebra, Field(index).Get(&zebra));
  EXPECT_EQ(zebra.place, Vec3(1, 2, 3));
  EXPECT_EQ(zebra.price, 1.5);

  EXPECT_EQ(Property(0).ValueType().fullName, "System.Byte");
  EXPECT_EQ(Utils::TypesGetter::GetSimpleName(Field(3).ValueType().fullName), "List<String>");
}

TEST_F(Marks, AWriteThatCannotBeMadeThrowsAndChangesNothing) {
  // Set does not parse text, unlike SetPropertyValue further down, which accepts "12" for the same
  // property.
  EXPECT_THROW(Property(0).Set(&zebra, Arguments{"7"}), std::invalid_argument);
  // The property is a byte, so 300 is beyond its limit of 255 and is refused without wrapping
  // round.
  EXPECT_THROW(Property(0).Set(&zebra, Arguments{300}), std::invalid_argument);
  EXPECT_THROW(Property(0).Set(nullptr, Arguments{7}), NullReference);
  EXPECT_THROW(Property(1).Set(&zebra, Arguments{2}), std::logic_error);
  EXPECT_EQ(zebra.Age(), 1);
}

TEST_F(Marks, AMethodUsesItsArgumentsOnce) {
  const ExposedMethodRepresentation feed(Type(), Type().methods.at(0));
  EXPECT_EQ(feed.ParameterInfos().at(1).name, "amount");

  feed.Set(&zebra, Arguments{"hay", 3});
  EXPECT_THAT(zebra.meals, ElementsAre("3 hay"));
  // The arguments were used up by the call, so the key shows an empty text and 0 again. The next
  // call must bring both arguments itself.
  EXPECT_EQ(feed.GetCommandKey(&zebra), R"(Feed("",0))");
  EXPECT_THROW(feed.Set(&zebra, Arguments{"hay"}), std::invalid_argument);
}

TEST_F(Marks, MembersAreReachedByName) {
  using namespace IntrospectionExtensions;
  Type();
  EXPECT_TRUE(GetSpecificField(zebra, "_nickname"));
  // The field exists but holds nothing, which reads as no value and not as an error.
  EXPECT_EQ(GetFieldValue<std::string>(zebra, "_nickname"), std::nullopt);
  EXPECT_EQ(GetFieldValue<Mood>(zebra, "mood"), Mood::Calm);
  // An enum is not read as its number. Asking for the wrong type throws.
  EXPECT_THROW((void)GetFieldValue<int>(zebra, "mood"), std::invalid_argument);

  // A name that is not known returns false and does not throw, so callers have to look at the
  // result.
  EXPECT_FALSE(SetPropertyValue(zebra, "Wings", 2));
  EXPECT_TRUE(SetPropertyValue(zebra, "Age", "12"));
  EXPECT_EQ(zebra.Age(), 12);
}

// Derives from one particular vector, while the check below names only the template and must find
// it whatever its element type.
struct Herd : std::vector<Zebra*> {};
static_assert(Utils::TypesGetter::IsSubclassOfRawGeneric<Herd, std::vector>());
static_assert(!Utils::TypesGetter::IsSubclassOfRawGeneric<Zebra, std::vector>());

using TypeExtensions::IsEngineSerialized;
// Checked while compiling, so a change in these rules stops the build before a test can run.
static_assert(IsEngineSerialized<std::vector<std::vector<std::string>>>() && IsEngineSerialized<Vec3>());
static_assert(!IsEngineSerialized<ValueMap>() && !IsEngineSerialized<std::array<int64_t, 2>>() &&
              !IsEngineSerialized<Zebra>());

}  // namespace
}  // namespace Zoo
