#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

#include "engine/core/owner.h"

namespace Engine {

/// Thrown when a `Ref` to nothing, or to something destroyed, is dereferenced.
class NullReference : public std::logic_error {
 public:
  NullReference() : std::logic_error("The object is missing or has been destroyed.") {}
};

/// The way to keep a scene object, a component or any other `Owner`: it reads as null once that is destroyed.
/// `T` may be incomplete wherever a `Ref` is only declared, copied or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* object) : _object(object), _lifetime(object ? object->GetLifetime() : nullptr) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U& object) : Ref(&object) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// The object, or null. Never keep the pointer across a wait or a frame.
  [[nodiscard]] T* Get() const { return _lifetime && _lifetime->IsAlive() ? _object : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = Get();
    if (!object) throw NullReference();
    return *object;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* _object = nullptr;
  std::shared_ptr<const Lifetime> _lifetime;
};

}  // namespace Engine
