#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/owner.h"

namespace Engine {

/// A list of handlers, raised in the order they were added. Main thread only.
/// A handler ends with its owner. The list may change, or be destroyed, while it is raised: a handler added meanwhile
/// waits for the next raise, and one removed meanwhile is not called.
template <class... Args>
class Signal {
 public:
  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Add(T* owner, Method method) {
    Append(owner, KeyOf(method), [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); });
  }
  /// A function has no identity, so only `RemoveAll` takes it out again.
  void Add(const Owner* owner, std::function<void(Args...)> handler) { Append(owner, {}, std::move(handler)); }

  /// Removes the handler first, so that it is in the list once, at the end.
  template <class T, class Method>
  void AddUnique(T* owner, Method method) {
    Remove(owner, method);
    Add(owner, method);
  }

  /// Takes out one occurrence, if there is one.
  template <class Method>
  void Remove(const Owner* owner, Method method) {
    const auto found = std::ranges::find_if(_handlers, [&](const auto& handler) {
      return handler->lifetime == owner->GetLifetime() && handler->key == KeyOf(method);
    });
    if (found == _handlers.end()) return;
    (*found)->lifetime = nullptr;
    _handlers.erase(found);
  }
  void RemoveAll(const Owner* owner) {
    for (const auto& handler : _handlers) {
      if (handler->lifetime == owner->GetLifetime()) handler->lifetime = nullptr;
    }
    DropEnded();
  }
  void Clear() {
    for (const auto& handler : std::exchange(_handlers, {})) handler->lifetime = nullptr;
  }

  [[nodiscard]] bool IsEmpty() const { return std::ranges::none_of(_handlers, &Handler::IsLive); }

  /// A handler that throws ends the raise, and the exception reaches the caller.
  void Raise(Args... args) const {
    for (const auto& handler : Handlers(_handlers)) {
      if (handler->IsLive()) handler->call(args...);
    }
  }
  /// A handler that throws is logged, and the others still run.
  void RaiseGuarded(Args... args) const {
    for (const auto& handler : Handlers(_handlers)) {
      if (handler->IsLive()) Guarded([&] { handler->call(args...); });
    }
  }

 private:
  using Key = std::optional<std::array<uintptr_t, 2>>;

  struct Handler {
    std::shared_ptr<const Lifetime> lifetime;
    Key key;
    std::function<void(Args...)> call;

    [[nodiscard]] bool IsLive() const { return lifetime && lifetime->IsAlive(); }
  };
  using Handlers = std::vector<std::shared_ptr<Handler>>;

  template <class Method>
  static Key KeyOf(Method method) {
    return std::bit_cast<Key::value_type>(method);
  }

  void Append(const Owner* owner, Key key, std::function<void(Args...)> call) {
    DropEnded();
    _handlers.push_back(std::make_shared<Handler>(Handler{owner->GetLifetime(), key, std::move(call)}));
  }
  void DropEnded() { std::erase_if(_handlers, std::not_fn(&Handler::IsLive)); }

  Handlers _handlers;
};

}  // namespace Engine
