#pragma once

#include <atomic>
#include <memory>
#include <vector>

namespace Engine {

class Coroutine;

/// Outlives an owner, to tell whoever still points at it that it is gone.
class Lifetime {
 public:
  [[nodiscard]] bool IsAlive() const { return _isAlive.load(std::memory_order_relaxed); }

 private:
  friend class Owner;
  std::atomic<bool> _isAlive = true;
};

/// Something that code runs on behalf of: a component, a service, a scene object.
/// Its member coroutines and its signal handlers end when it does, and every `Ref` to it turns null.
class Owner {
 public:
  Owner();
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  virtual ~Owner();

  /// Ends this owner's coroutines where they wait; their awaiters see a cancellation. The owner lives on.
  void CancelTasks();
  /// Ends the owner ahead of its destructor, while the members that its coroutines may touch still exist.
  void EndLifetime();

  [[nodiscard]] const std::shared_ptr<Lifetime>& GetLifetime() const { return _lifetime; }

 private:
  friend class Coroutine;

  /// Who owns this owner's routines, or null when none may run now.
  [[nodiscard]] virtual const Owner* RoutineOwner() const { return this; }
  void Adopt(std::weak_ptr<Coroutine> coroutine) const;

  std::shared_ptr<Lifetime> _lifetime;
  mutable std::vector<std::weak_ptr<Coroutine>> _coroutines;
};

/// As the first parameter of a free coroutine, names its owner: `Task<> Fade(OwnedBy owner, float seconds)`.
struct OwnedBy {
  OwnedBy(const Owner& by) : owner(&by) {}
  OwnedBy(const Owner* by) : owner(by) {}

  const Owner* owner;
};

}  // namespace Engine
