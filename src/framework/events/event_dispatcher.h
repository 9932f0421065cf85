#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/data/value.h"
#include "framework/events/listener_ref.h"
#include "framework/extensions/convert.h"

/// The game's event bus: every live subscription of a name runs inside the publisher's call. Main thread only.
///
///     EventDispatcher::Listen<BigInt>(this, "moneyChange", [this](const BigInt& money) { Show(money); });
///     EventDispatcher::Trigger("moneyChange", money);
namespace Tarnic::Services::DevTools::Event::EventDispatcher {

/// A triggered value: as it is, and as a `Value` when it has such a form.
struct EventValue {
  std::any exact;
  Value plain;

  /// A copy of a T; else a number, boolean or text converted to one; else T's default.
  template <class T>
  [[nodiscard]] T GetValue() const {
    if (const T* same = std::any_cast<T>(&exact)) return *same;
    if constexpr (std::same_as<T, Value>)
      return plain;
    else
      return Convert::IsConvertible(plain) ? Convert::ChangeType<T>(plain) : T{};
  }
};

/// Takes the next subscription id; the first is 1.
[[nodiscard]] int GetId();
int AddHandler(const Owner& listener, std::string_view eventName, std::function<void(const EventValue&)> action);
void Dispatch(std::string_view eventName, const EventValue& eventValue);

/// Subscribes until `listener` is gone or, if it is an `IListenerRef`, disposed. Answers the subscription's id.
template <class T>
int Listen(OwnedBy listener, std::string_view eventName, std::type_identity_t<std::function<void(T)>> action,
           std::type_identity_t<std::function<bool(const T&)>> filter = {}) {
  return AddHandler(*listener.owner, eventName,
                    [action = std::move(action), filter = std::move(filter)](const EventValue& event) {
                      T value = event.GetValue<T>();
                      if (!filter || filter(value)) action(std::move(value));
                    });
}

/// Also reaches subscriptions made while it runs. A subscriber's exception ends it and reaches the caller.
template <class T = std::nullptr_t>
void Trigger(std::string_view eventName, T eventValue = {}) {
  EventValue event{eventValue, {}};
  if constexpr (std::convertible_to<T, Value>) event.plain = std::move(eventValue);
  Dispatch(eventName, event);
}

}  // namespace Tarnic::Services::DevTools::Event::EventDispatcher

namespace Vantoly {
namespace EventDispatcher = Tarnic::Services::DevTools::Event::EventDispatcher;
}
