#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Gives an enumeration's members their names as text. Write it after the enumeration, in its namespace (for one
/// nested in a class, after the class): `ENUM_NAMES(Status, SUCCESS, FAILURE)`.
#define ENUM_NAMES(Type, ...)                                                               \
  [[maybe_unused]] inline const ::Engine::EnumTable& EnumTableOf(Type) {                    \
    using enum Type;                                                                        \
    static const auto kTable = ::Engine::EnumTable::Of(#Type, #__VA_ARGS__, {__VA_ARGS__}); \
    return kTable;                                                                          \
  }

namespace Engine {

/// The names and numbers of one enumeration's members, in the order listed.
class EnumTable {
 public:
  struct Member {
    std::string name;
    std::int64_t number = 0;
  };

  template <class E>
  [[nodiscard]] static EnumTable Of(std::string_view typeName, std::string_view names,
                                    std::initializer_list<E> values) {
    EnumTable table(typeName, names);
    auto member = table._members.begin();
    for (const E value : values) (member++)->number = static_cast<std::int64_t>(value);
    return table;
  }

  [[nodiscard]] const std::string& TypeName() const { return _typeName; }
  [[nodiscard]] const std::vector<Member>& Members() const { return _members; }
  [[nodiscard]] bool Has(std::int64_t number) const;
  /// The member's name, or the number's digits when no member has it.
  [[nodiscard]] std::string NameOf(std::int64_t number) const;
  [[nodiscard]] std::optional<std::int64_t> NumberOf(std::string_view name) const;

 private:
  EnumTable(std::string_view typeName, std::string_view names);

  std::string _typeName;
  std::vector<Member> _members;
};

/// An enumeration that has `ENUM_NAMES`.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumTableOf(value); };

template <NamedEnum E>
[[nodiscard]] std::string EnumName(E value) {
  return EnumTableOf(value).NameOf(static_cast<std::int64_t>(value));
}

/// The member of exactly that name.
template <NamedEnum E>
[[nodiscard]] std::optional<E> ParseEnum(std::string_view name) {
  const auto number = EnumTableOf(E{}).NumberOf(name);
  return number ? std::optional(static_cast<E>(*number)) : std::nullopt;
}

template <NamedEnum E>
[[nodiscard]] std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const EnumTable::Member& member : EnumTableOf(E{}).Members()) values.push_back(static_cast<E>(member.number));
  return values;
}

}  // namespace Engine
