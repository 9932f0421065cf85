#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

#include "framework/reflection/value_type.h"

namespace Tarnic::Reflection {

/// Takes apart a pointer to a function or to a member. `Class` is void for a static one.
template <class Pointer>
struct Signature;

template <class Result, class... Arguments>
struct Signature<Result (*)(Arguments...)> {
  using Class = void;
  using Parameters = std::tuple<std::remove_cvref_t<Arguments>...>;
};

template <class Member, class Declaring>
struct Signature<Member Declaring::*> {
  using Class = Declaring;
  using Parameters = std::tuple<>;
};

template <class Result, class Declaring, class... Arguments>
struct Signature<Result (Declaring::*)(Arguments...)> : Signature<Result (*)(Arguments...)> {
  using Class = Declaring;
};

template <class Result, class Declaring, class... Arguments>
struct Signature<Result (Declaring::*)(Arguments...) const> : Signature<Result (Declaring::*)(Arguments...)> {};

template <class Pointer>
inline constexpr bool kIsStatic = std::is_void_v<typename Signature<Pointer>::Class>;

/// Reaches a member on an instance, or a static one without.
template <class Pointer, class... Arguments>
decltype(auto) Access(Pointer member, [[maybe_unused]] Owner* instance, Arguments&&... arguments) {
  if constexpr (kIsStatic<Pointer>) {
    return member(std::forward<Arguments>(arguments)...);
  } else {
    auto* object = dynamic_cast<Signature<Pointer>::Class*>(instance);
    if (!object) throw NullReference();
    return std::invoke(member, *object, std::forward<Arguments>(arguments)...);
  }
}

/// The type of a field, or of a getter's answer.
template <class Pointer>
using AccessedType = std::remove_cvref_t<decltype(Access(std::declval<Pointer>(), nullptr))>;

/// Calls a method with one value for each of its parameters. Whatever it answers is dropped.
template <class Pointer>
void Invoke(Pointer method, Owner* instance, std::span<const Value> arguments) {
  using Parameters = Signature<Pointer>::Parameters;
  if (arguments.size() != std::tuple_size_v<Parameters>) throw std::invalid_argument("Parameter count mismatch.");
  [&]<size_t... Index>(std::index_sequence<Index...>) {
    (void)Access(method, instance, FromValue<std::tuple_element_t<Index, Parameters>>(arguments[Index])...);
  }(std::make_index_sequence<std::tuple_size_v<Parameters>>());
}

}  // namespace Tarnic::Reflection
